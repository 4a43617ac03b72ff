// SPDX-License-Identifier: MIT
#pragma once

// The program's exit codes, the one list of them.
enum class ExitCode : int
{
    // The main form was closed, by the user or by a request to end (SIGTERM).
    Closed = 0,
    // An error escaped outside every guard (shown in the fatal error box).
    FatalError = 1,
    // The stack ran out: the failure code that the runtime-error box shows,
    // from a fresh image, and ends with.
    StackOverflow = 202,
    // The program cannot start or go on: the window system cannot be reached
    // or went away, the screen cannot be painted on, the system gives too
    // little (address space, descriptors, a thread). The process ends at once,
    // after one line on standard error.
    CannotRun = 255,
};

// The code as the system takes it, for main and the calls that end a process.
constexpr int ToInt(ExitCode code)
{
    return static_cast<int>(code);
}
