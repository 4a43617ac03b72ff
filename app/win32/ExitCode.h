// SPDX-License-Identifier: MIT
#pragma once

// The program's exit codes, the one list of them.
enum class ExitCode : int
{
    // The main form was closed: by the user, End Task or the session's end.
    Closed = 0,
    // An error escaped outside every guard (shown in the fatal error box).
    FatalError = 1,
    // The stack ran out: the failure code of the runtime-error box.
    StackOverflow = 202,
    // The window system gives the program no message queue or no
    // application window. Nothing is shown.
    CannotRun = 255,
};

constexpr int ToInt(ExitCode code)
{
    return static_cast<int>(code);
}
