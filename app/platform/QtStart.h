// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"
#include "app/platform/ThreadStarts.h"
#include "app/platform/WindowSystemProbe.h"

#include <QApplication>

#include <memory>
#include <string>
#include <utility>

// How the program and its runtime-error box start Qt.

// What is settled before Qt's application object exists. Qt reads options
// such as -style, -platform or -geometry from the command line it is given;
// it is given none, so no option typed by the user changes what the program
// does. The name stands first, where the window system takes the instance
// part of the window class from. And Qt must not scale (controls/Scaling.h).
class QtCommandLine
{
protected:
    // The program's name where name is empty.
    explicit QtCommandLine(std::string name);

    int count_ = 1;
    std::string name_;
    char *arguments_[2] = {};
};

// Qt's application object on that command line, its windows tied to the
// desktop entry. The command line lives as long as the object, as Qt wants.
class QtApplication : private QtCommandLine, public QApplication
{
public:
    // name in the local 8-bit encoding.
    explicit QtApplication(std::string name);
};

// Makes the application object, an App made from args, while the window-system
// probe guards it (WindowSystemProbe.h), and has a thread that Qt cannot
// start end the process from then on (ThreadStarts.h); both end it with
// exitCode.
template <class App, class... Args> std::unique_ptr<App> StartQt(ExitCode exitCode, Args &&...args)
{
    std::unique_ptr<App> application;
    {
        const WindowSystemProbe probe(exitCode);
        application = std::make_unique<App>(std::forward<Args>(args)...);
    }
    WatchThreadStarts(exitCode);
    return application;
}
