// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Guard.h"
#include "text/Text.h"

#include <exception>

// Reports an error that escaped the handling of a message: one of the
// program's error objects in the error box, anything else in the fatal error
// box. Every window of the program is disabled meanwhile; returns when the
// user has dismissed the box, with the window that was active active again.
void ShowErrorBox(const std::exception_ptr &error);

// The guard that the shell hands to the layer: runs a handler and reports
// whatever escapes it.
void GuardHandler(const Handler &handler);
