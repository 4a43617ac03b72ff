// SPDX-License-Identifier: MIT
#pragma once

// The program's exit codes, the one list of them, for both builds.
enum class ExitCode : int
{
    // The main form was closed: by the user, by the system's request to end
    // (End Task, the session's end, SIGTERM).
    Closed = 0,
    // An error escaped outside every guard (shown in the fatal error box).
    FatalError = 1,
    // The stack ran out: the failure code that the runtime-error box shows
    // and ends with.
    StackOverflow = 202,
    // The program cannot start or go on: the window system gives it no window
    // or went away, the system gives too little. Nothing is shown.
    CannotRun = 255,
};

// The code as the system takes it, for main and the calls that end a process.
constexpr int ToInt(ExitCode code)
{
    return static_cast<int>(code);
}
