// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ErrorDescription.h"
#include "text/Text.h"

#include <cstdint>
#include <exception>
#include <string_view>

// The box for an error that escaped outside every guard or that is not one of
// the program's error objects: "Application Error", the error's class, the
// module and code address where it was raised, and its message.

// Its text is FatalErrorText of DescribeError (app/core/ErrorDescription.h),
// with the shell's ThrowOffset.

// Shows the box, stays-on-top and modal for the whole program, and returns
// when the user has dismissed it.
void ShowFatalErrorBox(const std::exception_ptr &error);

// For an error outside every guard: shows the box; when not even the box can
// be made (memory has run out again), reports the error as below instead.
void ShowFatalErrorBoxOrReport(const std::exception_ptr &error) noexcept;

// The box's text as one line on standard error, in the encoding of the
// user's locale and ended by one newline, for an error that no box can show:
// the application object could not be made, or the box itself failed.
void ReportUnshownError(const std::exception_ptr &error) noexcept;
