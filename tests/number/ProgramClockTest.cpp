// SPDX-License-Identifier: MIT
// The clock reading that the program itself links: this test program links
// the number library alone, without the fixed clock of the other tests.
#include "number/ClockReading.h"
#include "number/SystemClock.h"

#include <gtest/gtest.h>

namespace {

bool SameHundredth(const TimeOfDay &a, const TimeOfDay &b)
{
    return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds &&
           a.hundredths == b.hundredths;
}

} // namespace

TEST(ProgramClock, ReadsTheSystemClock)
{
    // Retry until the clock holds still across the reading, so the system
    // clock before and after it names the same hundredth.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const TimeOfDay before = SystemTimeOfDay();
        const TimeOfDay reading = ClockReading();
        const TimeOfDay after = SystemTimeOfDay();
        if (SameHundredth(before, after)) {
            EXPECT_TRUE(SameHundredth(reading, before));
            return;
        }
    }
    FAIL() << "the clock never held still for one hundredth of a second";
}
