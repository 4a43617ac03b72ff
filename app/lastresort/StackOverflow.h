// SPDX-License-Identifier: MIT
#pragma once

// The last resort for a failure that cannot become an error object: an
// exhausted stack (failure code ExitCode::StackOverflow, 202). The stack
// fault is caught on a signal stack of its own; from there only
// async-signal-safe calls are sound, so the handler does not touch Qt or the
// heap. It formats the failure code and the code address into static
// buffers, closes every descriptor but the standard three (the window
// system's connection goes with them, so the windows vanish: that is the
// shutdown, and nothing needs saving), and replaces the process image with a
// fresh copy of the executable in its private runtime-error mode
// (RuntimeErrorBox.h). The fresh image, with the same process id, shows the
// box "Runtime error 202 at HHHH:LLLL." and ends with the failure code. When
// the exec fails, the process ends with the failure code without a box.
//
// The fresh image inherits the stack limit under which the stack ran out.
// Before the exec the handler raises the soft limit to the box's stack size
// where the hard limit allows (two plain system calls); the box image then
// runs the box on a thread with a stack of its own, and Qt's threads get at
// least 1 MiB, so the box shows also under a small hard limit.

// Sets up the signal stack and the fault handler; call once at start-up on
// the program's thread.
void InstallStackOverflowHandler();
