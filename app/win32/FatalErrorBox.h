// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <cstdint>
#include <exception>
#include <string_view>

// The box for an error that escaped outside every guard or that is not one of
// the program's error objects: "Application Error", the error's class, the
// module and code address where it was raised, and its message.

struct ErrorDescription
{
    Text className;            // at most 31 characters
    Text message;              // at most 255 characters, code page 1251
    std::uintptr_t offset = 0; // see CodeAddress.h
};

ErrorDescription DescribeError(const std::exception_ptr &error);

// The three lines of the box's text. The message gets a full stop when it is
// not empty and does not end with one.
Text FatalErrorText(const ErrorDescription &error, std::string_view moduleName);

// Shows the box, without an owner and above every window, and returns when
// the user has dismissed it.
void ShowFatalErrorBox(const std::exception_ptr &error);

// For an error outside every guard: the box, or nothing when not even the
// box can be made (memory has run out again).
void ShowFatalErrorBoxIfPossible(const std::exception_ptr &error) noexcept;
