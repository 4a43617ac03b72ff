// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// A text of the program: single-byte code page 1251, at most MaxTextLength
// characters. Conversion to and from Unicode happens only where a text meets
// the window system.
using Text = std::string;

inline constexpr std::size_t MaxTextLength = 255;
