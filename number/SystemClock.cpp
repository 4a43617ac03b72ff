// SPDX-License-Identifier: MIT
#include "number/SystemClock.h"

#include <chrono>
#include <ctime>

namespace {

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
