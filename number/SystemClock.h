// SPDX-License-Identifier: MIT
#pragma once

// The system clock as SeedFromClock reads it, through ClockReading: the time
// of day, and nothing of the generator.

struct TimeOfDay
{
    int hours;      // 0 .. 23
    int minutes;    // 0 .. 59
    int seconds;    // 0 .. 59
    int hundredths; // 0 .. 99
};

// The local time of day from the system clock, reduced to hundredths.
TimeOfDay SystemTimeOfDay();
