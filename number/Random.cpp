// SPDX-License-Identifier: MIT
#include "number/Random.h"

#include <chrono>
#include <ctime>

namespace {

constexpr std::uint32_t Multiplier = 134775813; // 0x08088405
constexpr std::uint32_t Increment = 1;

// The one state of the program's generator. A constant initial value, so every
// start of the program draws the same sequence until SeedFromClock is used.
constinit std::uint32_t GeneratorSeed = 0;

constinit TimeOfDaySource timeOfDaySource = &SystemTimeOfDay;

std::tm LocalTime(std::time_t when)
{
    std::tm fields{};
#ifdef _WIN32
    localtime_s(&fields, &when);
#else
    localtime_r(&when, &fields);
#endif
    return fields;
}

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
    const TimeOfDay now = timeOfDaySource();
    const auto lowHalf = static_cast<std::uint32_t>(now.hours * 256 + now.minutes);
    const auto highHalf = static_cast<std::uint32_t>(now.seconds * 256 + now.hundredths);
    GeneratorSeed = (highHalf << 16) | (lowHalf & 0xFFFFu);
}

TimeOfDay SystemTimeOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    // Truncated, never rounded, so a reading cannot reach 100 hundredths.
    const auto hundredths = duration_cast<milliseconds>(now - wholeSeconds).count() / 10;
    const std::tm fields = LocalTime(system_clock::to_time_t(wholeSeconds));
    // A leap second (tm_sec 60) is folded onto the last second of its minute.
    const int second = fields.tm_sec > 59 ? 59 : fields.tm_sec;
    return {fields.tm_hour, fields.tm_min, second, static_cast<int>(hundredths)};
}

TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source)
{
    const TimeOfDaySource previous = timeOfDaySource;
    timeOfDaySource = source != nullptr ? source : &SystemTimeOfDay;
    return previous;
}
