// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <cstdint>
#include <exception>
#include <string_view>
#include <typeinfo>

// What the fatal error box says of an error that escaped outside every guard
// or that is not one of the program's error objects: its class, the code
// address where it was raised and its message, and the code address as the
// box writes it.

struct ErrorDescription
{
    Text className;            // at most 31 characters
    Text message;              // at most 255 characters, code page 1251
    std::uintptr_t offset = 0; // in the executable, 0 when unknown
};

// Where the error object, or an object of the type, was thrown, as an offset
// in the executable (0 when unknown): each shell's own, from its record of
// the last throw.
using ThrowOffsetOf = std::uintptr_t (*)(const void *object, const std::type_info *type);

ErrorDescription DescribeError(const std::exception_ptr &error, ThrowOffsetOf throwOffset);

// The three lines of the box's text. The message gets a full stop when it is
// not empty and does not end with one.
Text FatalErrorText(const ErrorDescription &error, std::string_view moduleName);

// An offset in the executable as the boxes write a code address: its high
// and low 16 bits as two groups of four upper-case hexadecimal digits,
// "0001:2A3C" for 0x12A3C, into out with a terminating zero. Formats without
// a library, so it is safe on an exhausted stack and in a signal handler.
void FormatCodeAddress(std::uintptr_t offset, char (&out)[10]) noexcept;
Text CodeAddressText(std::uintptr_t offset);

// A failure code as the last-resort box writes it, right-aligned over three
// zeros ("005"), into out with a terminating zero; safe where
// FormatCodeAddress is.
void FormatFailureCode(int code, char (&out)[4]) noexcept;

// The last-resort box's text: "Runtime error 202 at 0000:1A2B."
Text RuntimeErrorText(int failureCode, std::uintptr_t offset);
