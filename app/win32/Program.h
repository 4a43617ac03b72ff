// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class TApplication;

// The program from start to end: creates the application object, lets
// createForms create the forms (the first is the main form), shows the main
// form, runs the message loop and shuts down. Returns the exit code
// (ExitCode.h). The command line is not read.
int RunProgram(int argc, char *argv[], const std::function<void(TApplication &)> &createForms);
