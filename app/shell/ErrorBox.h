// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Guard.h"

#include <exception>

// Reports an error that escaped the handling of a message: one of the
// program's error objects in the error box, anything else in the fatal error
// box. Returns when the user has dismissed the box; the program goes on.
void ShowErrorBox(const std::exception_ptr &error);

// The guard that the shell hands to the layer: runs a handler and reports
// whatever escapes it.
void GuardHandler(const Handler &handler);
