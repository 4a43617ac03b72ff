// SPDX-License-Identifier: MIT
#pragma once

// The test seam of the generator's clock. A test program that links the
// fixed_clock object library has ClockReading defined here, in place of the
// number library's system clock: SeedFromClock then takes the reading fixed
// below, or the system clock's while none is fixed. The program itself never
// links this.
#include "number/SystemClock.h"

#include <optional>

// Fixes the reading that SeedFromClock takes; std::nullopt gives the system
// clock back. Returns the reading fixed before, if any.
std::optional<TimeOfDay> FixClockReading(std::optional<TimeOfDay> reading);

inline void UseSystemClock()
{
    FixClockReading(std::nullopt);
}
