// SPDX-License-Identifier: MIT
#pragma once

#include "number/SystemClock.h"

// Where SeedFromClock reads the time of day: the system clock. It stands alone
// in its file so that a test program can link a definition of its own in its
// place (tests/support/FixedClock.cpp); the program has no way to choose the
// reading, and so none to choose the state.
TimeOfDay ClockReading();
