// SPDX-License-Identifier: MIT
#include "tests/support/FixedClock.h"

#include "number/ClockReading.h"

#include <utility>

namespace {
std::optional<TimeOfDay> fixedReading;
} // namespace

std::optional<TimeOfDay> FixClockReading(std::optional<TimeOfDay> reading)
{
    // The swap lets ResetGenerator put the earlier reading back afterwards.
    return std::exchange(fixedReading, reading);
}

TimeOfDay ClockReading()
{
    // Tests presence, not value, so a fixed 00:00:00.00 still counts.
    return fixedReading ? *fixedReading : SystemTimeOfDay();
}
