// SPDX-License-Identifier: MIT
// Nothing else may go into this file: a test program that links its own
// ClockReading must not need anything else from it.
#include "number/ClockReading.h"

TimeOfDay ClockReading()
{
    return SystemTimeOfDay();
}
