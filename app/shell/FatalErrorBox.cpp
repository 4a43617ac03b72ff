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
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace {
constexpr std::size_t MaxClassNameLength = 31;

Text CutTo(Text text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

// The readable name of a C++ type, "std::bad_alloc" rather than "St9bad_alloc".
Text TypeName(const std::type_info &type)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name)
        return name.get();
    return type.name();
}
} // namespace

ErrorDescription DescribeError(const std::exception_ptr &error)
{
    ErrorDescription description;
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        description = {e.ClassName(), e.Message(),
                       ThrowOffset(dynamic_cast<const void *>(&e), nullptr)};
    } catch (const std::exception &e) {
        description = {TypeName(typeid(e)), e.what(),
                       ThrowOffset(dynamic_cast<const void *>(&e), nullptr)};
    } catch (...) {
        if (const std::type_info *type = abi::__cxa_current_exception_type()) {
            description = {TypeName(*type), {}, ThrowOffset(nullptr, type)};
        }
        if (description.className.empty())
            description.className = "Exception";
    }
    description.className = CutTo(description.className, MaxClassNameLength);
    description.message = CutTo(description.message, MaxTextLength);
    return description;
}

Text FatalErrorText(const ErrorDescription &error, std::string_view moduleName)
{
    Text text = "Exception " + error.className + " in\n";
    text += "module ";
    text += moduleName;
    text += " at " + CodeAddressText(error.offset) + ".\n";
    text += error.message;
    if (!error.message.empty() && error.message.back() != '.')
        text += '.';
    return text;
}

void ShowFatalErrorBox(const std::exception_ptr &error)
{
    const Text text = FatalErrorText(DescribeError(error), ModuleFileName(ExecutablePath()));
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
        QString line = QFileInfo(path).fileName() + QStringLiteral(": ") +
                       ToQString(FatalErrorText(DescribeError(error), ModuleFileName(path)));
        // The box's lines, and any line break in the message, join into one.
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const std::string bytes = ToLocaleEncoding(line.toStdString()) + '\n';
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    } catch (...) {
        std::fputs("Application Error\n", stderr);
    }
    std::fflush(stderr);
}
