// SPDX-License-Identifier: MIT
#include "app/shell/FatalErrorBox.h"

#include "app/lastresort/CodeAddress.h"
#include "app/platform/ExecutablePath.h"
#include "app/platform/LocaleText.h"
#include "app/platform/StopBox.h"
#include "app/shell/ApplicationTitle.h"
#include "controls/Cp1251.h"
#include "number/Exception.h"

#include <QFileInfo>

#include <cstdio>

void ShowFatalErrorBox(const std::exception_ptr &error)
{
    const Text text =
        FatalErrorText(DescribeError(error, ThrowOffset), ModuleFileName(ExecutablePath()));
    StopBox box("Application Error", text);
    // The nearest Qt has to a system-modal box: above every other window and,
    // as every box of the program, blocking all of its windows.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

void ShowFatalErrorBoxOrReport(const std::exception_ptr &error) noexcept
{
    try {
        ShowFatalErrorBox(error);
    } catch (...) {
        ReportUnshownError(error);
    }
}

void ReportUnshownError(const std::exception_ptr &error) noexcept
{
    try {
        const QString path = ExecutablePath();
        QString line =
            QFileInfo(path).fileName() + QStringLiteral(": ") +
            ToQString(FatalErrorText(DescribeError(error, ThrowOffset), ModuleFileName(path)));
        // The box's lines, and any line break in the message, join into one.
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const std::string bytes = ToLocaleEncoding(line.toStdString()) + '\n';
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    } catch (...) {
        std::fputs("Application Error\n", stderr);
    }
    std::fflush(stderr);
}
