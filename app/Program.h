// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class TApplication;

// The program from start to end: prepares Qt, creates the application object,
// lets createForms create the forms (the first is the main form), shows the
// main form, runs the event loop and shuts down. Returns the exit code:
//   0    the main form was closed;
//   1    an error escaped outside every guard (shown in the fatal error box);
//   255  the program cannot start or go on: the window system cannot be
//        reached or went away, the screen cannot be painted on, the system
//        gives too little (address space, descriptors, a thread); the
//        process ends at once, after one line on standard error;
//   202  the stack ran out (the runtime-error box, from a fresh image).
// The command line is not read, except for the private one with which the
// program restarts itself to show the runtime-error box.
int RunProgram(int argc, char *argv[], const std::function<void(TApplication &)> &createForms);
