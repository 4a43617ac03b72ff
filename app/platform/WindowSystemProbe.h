// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

// Guards the creation of the application object. When Qt cannot reach the
// window system it reports a fatal error and would abort; the probe ends the
// process at once with the given exit code instead, after one line on
// standard error that names the cause, and nothing is shown. What Qt reports
// on a start that works is passed on unchanged when the probe ends.
class WindowSystemProbe
{
public:
    explicit WindowSystemProbe(ExitCode exitCodeOnFailure);
    ~WindowSystemProbe();
    WindowSystemProbe(const WindowSystemProbe &) = delete;
    WindowSystemProbe &operator=(const WindowSystemProbe &) = delete;

private:
    struct HeldMessage
    {
        QtMsgType type;
        std::string category;
        QString text;
    };
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler previous_;
    std::vector<HeldMessage> held_;
};
