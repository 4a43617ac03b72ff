// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

// The program's message texts, looked up by number.
inline constexpr int SInvalidInteger = 65408; // "'%s' is not a valid integer value"

// The message with that number; the empty text for a number not in the table.
const Text &LoadStr(int id);
