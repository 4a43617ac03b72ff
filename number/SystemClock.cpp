// SPDX-License-Identifier: MIT
#include "number/SystemClock.h"

#ifdef _WIN32
#include <windows.h>

// The system's own local time, in one reading. The C runtime's would follow
// a TZ variable in place of the system's time zone, and it takes a Unix zone
// name there ("Europe/Moscow") for UTC.
TimeOfDay SystemTimeOfDay()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Truncated, never rounded, so a reading cannot reach 100 hundredths.
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds / 10};
}

#else
#include <chrono>
#include <ctime>

namespace {

std::tm LocalTime(std::time_t when)
{
    std::tm fields{};
    localtime_r(&when, &fields);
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

#endif
