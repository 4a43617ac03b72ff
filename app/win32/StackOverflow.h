// SPDX-License-Identifier: MIT
#pragma once

// An exhausted stack on the program's thread ends the program with the
// runtime-error box "Runtime error 202 at XXXX:XXXX." and exit code 202.
// The system leaves the thread too little stack to show anything, so the
// thread goes on on a stack kept for this: the program's windows are hidden,
// the box shows, and the process ends. A thread with its own stack ends the
// process with that code should the program's thread die instead.
// Installed once, on the program's thread, before any window is made.
void InstallStackOverflowHandler();
