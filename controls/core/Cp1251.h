// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <string>
#include <string_view>

// The one table between the program's texts (single-byte code page 1251) and
// Unicode. Each build's bridge to its toolkit or system is built on it.

// Every byte has a character, except 0x98, which shows as U+FFFD.
char16_t Cp1251ToUnicode(unsigned char byte);

// The text as UTF-16, one unit per byte.
std::u16string ToUtf16(std::string_view text1251);

// Characters that code page 1251 cannot write become '?'; a surrogate pair
// counts as one character.
Text FromUtf16(std::u16string_view text);

// A text written in UTF-8 (the program's own texts, in its source) in code
// page 1251, as FromUtf16 converts it; a malformed sequence is one '?'.
Text FromUtf8(std::string_view utf8);

// The text in UTF-8, for the clipboard and the system's byte interfaces.
std::string ToUtf8(std::string_view text1251);

// Lower-cases the letters of code page 1251, Latin and Cyrillic alike.
Text AnsiLower(Text text1251);
