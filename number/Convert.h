// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <cstdint>
#include <initializer_list>
#include <variant>

// One argument of FormatText: a text for %s or an integer for %d.
using FormatArg = std::variant<Text, std::int32_t>;

// Fills a template with "%s", "%d" and "%%"; the output ends as soon as it
// holds maxLength characters.
Text FormatText(const Text &format, std::initializer_list<FormatArg> args,
                std::size_t maxLength = MaxTextLength);

// Reads blanks, an optional sign, then decimal digits or "$" and hex digits.
// Throws EConvertError naming the text on anything else.
std::int32_t TextToInteger(const Text &text);

// The decimal text of a value: no leading zeros, "-" for a negative one.
Text IntegerToText(std::int32_t value);
