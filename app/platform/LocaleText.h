// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A UTF-8 text in the character encoding of the user's locale (LC_ALL,
// LC_CTYPE or LANG), as a terminal or a log that shows standard error reads
// it. A character that the encoding lacks becomes "?". Where the locale
// cannot be loaded or its encoding is unknown, the text stays UTF-8, which
// Debian's terminals use. The locale of the process is left as it is.
std::string ToLocaleEncoding(std::string_view utf8);
