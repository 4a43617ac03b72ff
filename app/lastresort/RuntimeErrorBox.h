// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <cstdint>

// The box mode of the program: the image that the stack-overflow handler
// execs in place of the failed one shows "Runtime error 202 at HHHH:LLLL."
// and ends with the failure code. The handler and this mode meet only in the
// private command line below, which nothing else produces.

// The private command line: argv[1] is RuntimeErrorArgument, argv[2] the
// failure code as three decimal digits, argv[3] the code address HHHH:LLLL.
inline constexpr char RuntimeErrorArgument[] = "--numgen-runtime-error";

// Whether the command line is the private one of the runtime-error mode.
bool IsRuntimeErrorMode(int argc, char *argv[]);

// The runtime-error mode: shows the box and returns the failure code.
int RunRuntimeErrorMode(char *argv[]);
