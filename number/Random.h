// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The generator: one 32-bit state, 0 at start-up, stepped by RandomBelow and
// replaced from the time of day by SeedFromClock. Nothing else touches it.

// One step of the recurrence; returns the new state.
std::uint32_t AdvanceSeed();

// One step, then the new state scaled onto 0 .. range - 1 (0 for ranges 0 and 1).
std::uint16_t RandomBelow(std::uint16_t range);

// Replaces the state from the local time of day; takes no step. A field of
// the reading outside its range counts as the nearest end of the range.
void SeedFromClock();
