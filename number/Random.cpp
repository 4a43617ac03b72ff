// SPDX-License-Identifier: MIT
#include "number/Random.h"

#include "number/ClockReading.h"

#include <algorithm>

namespace {

constexpr std::uint32_t Multiplier = 134775813; // 0x08088405
constexpr std::uint32_t Increment = 1;

// The one state of the program's generator. A constant initial value, so every
// start of the program draws the same sequence until SeedFromClock is used.
constinit std::uint32_t GeneratorSeed = 0;

} // namespace

std::uint32_t AdvanceSeed()
{
    // Unsigned 32-bit arithmetic keeps only the low 32 bits of the product.
    GeneratorSeed = GeneratorSeed * Multiplier + Increment;
    return GeneratorSeed;
}

std::uint16_t RandomBelow(std::uint16_t range)
{
    // The high bits of the new state decide the value: floor(s * range / 2^32).
    const std::uint64_t product = std::uint64_t{AdvanceSeed()} * range;
    return static_cast<std::uint16_t>(product >> 32);
}

void SeedFromClock()
{
    // The reading enters here, and each field is held to its range: a clock
    // that is off (a leap second, hundredths rounded up to 100) still gives a
    // state that some time of day gives, at most 0x3B63173B at 23:59:59.99,
    // and no field spills into its neighbour. Seeding cannot fail, so an odd
    // reading is not refused.
    const TimeOfDay now = ClockReading();
    const auto field = [](int value, int highest) {
        return static_cast<std::uint32_t>(std::clamp(value, 0, highest));
    };
    const std::uint32_t lowHalf = field(now.hours, 23) * 256 + field(now.minutes, 59);
    const std::uint32_t highHalf = field(now.seconds, 59) * 256 + field(now.hundredths, 99);
    GeneratorSeed = highHalf * 65536 + lowHalf;
}
