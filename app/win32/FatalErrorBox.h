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

// Shows the box, without an owner and above every window, and returns when
// the user has dismissed it.
void ShowFatalErrorBox(const std::exception_ptr &error);

// For an error outside every guard: the box, or nothing when not even the
// box can be made (memory has run out again).
void ShowFatalErrorBoxIfPossible(const std::exception_ptr &error) noexcept;
