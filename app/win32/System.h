// SPDX-License-Identifier: MIT
#pragma once

// The shell's own view of the system's API, for its sources only: the
// layer's, with the same conversion of texts at the W functions (ToWide,
// FromWide).
#include "controls/Win.h"
#include "text/Text.h"

#include <string>

// The full path of the running executable.
std::wstring ExecutablePath();
