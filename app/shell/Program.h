// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class TApplication;

// The program from start to end: prepares Qt, creates the application object,
// lets createForms create the forms (the first is the main form), shows the
// main form, runs the event loop and shuts down. Returns the exit code
// (ExitCode.h: closed, fatal error, stack overflow, cannot run).
// The command line is not read, except for the private one with which the
// program restarts itself to show the runtime-error box.
int RunProgram(int argc, char *argv[], const std::function<void(TApplication &)> &createForms);
