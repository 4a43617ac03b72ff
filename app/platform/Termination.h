// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

// SIGTERM, which a desktop's task manager sends for its End button and the
// session sends when it ends, ends the program as closing its main window
// does. The signal handler only writes a byte into a pipe; the event loop
// reads it and runs the program's answer there, where Qt may be used.
// SIGINT and SIGHUP keep the system's action.

// Sets up the pipe and the handler; call once, early. A request that comes
// before a watch exists waits in the pipe.
void InstallTerminationHandler();

// Runs onRequest in the event loop for every termination request, for as
// long as it lives. Needs the application object.
class TerminationWatch : public QObject
{
public:
    explicit TerminationWatch(std::function<void()> onRequest);

private:
    std::function<void()> onRequest_;
};
