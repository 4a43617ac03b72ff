// SPDX-License-Identifier: MIT
// The generator: its fixed first draws from state 0, one step for every
// draw even from an empty range, the state taken from the time of day when
// reseeded, and the system clock read as local time.
#include "number/Random.h"
#include "tests/support/FixedClock.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Puts the generator in a known state through the clock, the only way in,
// and gives the system clock back afterwards.
class GeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override { SeedAt({0, 0, 0, 0}); }
    void TearDown() override { UseSystemClock(); }

    static void SeedAt(TimeOfDay reading)
    {
        FixClockReading(reading);
        SeedFromClock();
    }

    static std::vector<int> Draw(std::uint16_t range, std::size_t count)
    {
        std::vector<int> values;
        for (std::size_t i = 0; i < count; ++i) {
            values.push_back(RandomBelow(range));
        }
        return values;
    }
};

struct SequenceCase : NamedCase
{
    std::uint16_t range;
    std::vector<int> expected;
};

const SequenceCase Sequences[] = {
    {"Range1000", 1000, {0, 31, 861, 202, 272, 671, 318, 161, 372, 425}},
    {"Range10", 10, {0, 0, 8, 2, 2, 6, 3, 1, 3, 4}},
    {"Range6", 6, {0, 0, 5, 1, 1, 4, 1, 0, 2, 2}},
    {"Range65535", 65535, {0, 2056, 56428, 13276, 17885}},
    {"Range0", 0, {0, 0, 0, 0, 0}},
    {"Range1", 1, {0, 0, 0, 0, 0}},
};

class StartupSequence : public GeneratorTest, public ::testing::WithParamInterface<SequenceCase>
{};

TEST_P(StartupSequence, DrawsTheFixedValues)
{
    const SequenceCase &c = GetParam();
    EXPECT_EQ(Draw(c.range, c.expected.size()), c.expected);
}

NAMED_CASES(StartupSequence, Sequences);

TEST_F(GeneratorTest, FirstStepsFromZero)
{
    EXPECT_EQ(AdvanceSeed(), 1u);
    EXPECT_EQ(AdvanceSeed(), 134775814u);  // 0x08088406
    EXPECT_EQ(AdvanceSeed(), 3698175007u); // 0xDC6DAC1F
}

TEST_F(GeneratorTest, EmptyRangesStillStep)
{
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(1000), 31);
    EXPECT_EQ(RandomBelow(1), 0);
    EXPECT_EQ(RandomBelow(1000), 202);
}

struct ClockCase : NamedCase
{
    TimeOfDay reading;
    std::uint32_t firstStep; // what AdvanceSeed gives right after the seeding
    std::vector<int> draws;  // range 1000
};

// The state takes hours and minutes in its low half, seconds and hundredths
// in its high one, each pair as high byte and low byte.
const ClockCase Readings[] = {
    {"Afternoon", {13, 45, 7, 89}, 0xE0F075E2, {878, 127, 234, 711, 96}}, // state 0x07590D2D
    {"MidnightIsTheStartupState", {0, 0, 0, 0}, 1, {0, 31, 861, 202, 272}},
    {"LastHundredthOfTheDay", {23, 59, 59, 99}, 0xD2C1E028, {}}, // state 0x3B63173B
    // A field outside its range counts as the nearest end of it, so no
    // reading makes a state that no time of day makes.
    {"FieldsPastTheirEnds", {24, 0x1234, 60, 0x5678}, 0xD2C1E028, {}}, // state 0x3B63173B
    {"LeapSecond", {13, 45, 60, 0}, 0xFF3375E2, {}},                   // state 0x3B000D2D
    {"HundredHundredths", {0, 0, 7, 100}, 0x30EF0001, {}},             // state 0x07630000
    {"NegativeFields", {-1, -60, -1, -100}, 1, {0, 31, 861}},
};

class ClockSeeding : public GeneratorTest, public ::testing::WithParamInterface<ClockCase>
{};

TEST_P(ClockSeeding, StateAndDrawsFollowTheReading)
{
    const ClockCase &c = GetParam();
    Draw(1000, 3); // the old state must not matter
    SeedAt(c.reading);
    EXPECT_EQ(Draw(1000, c.draws.size()), c.draws);
    SeedAt(c.reading);
    EXPECT_EQ(AdvanceSeed(), c.firstStep);
}

NAMED_CASES(ClockSeeding, Readings);

TEST(SystemClock, FieldsLieInTheirRanges)
{
    const TimeOfDay now = SystemTimeOfDay();
    EXPECT_GE(now.hours, 0);
    EXPECT_LE(now.hours, 23);
    EXPECT_GE(now.minutes, 0);
    EXPECT_LE(now.minutes, 59);
    EXPECT_GE(now.seconds, 0);
    EXPECT_LE(now.seconds, 59);
    EXPECT_GE(now.hundredths, 0);
    EXPECT_LE(now.hundredths, 99);
}

#ifndef _WIN32
// The same clock as the reading: time() may lag it by a coarse tick.
std::time_t WholeSecondsNow()
{
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// The reading is local time, not UTC: in a zone 5:30 east of Greenwich the
// hours and minutes are shifted by that much.
// Sets TZ for the life of the object and puts back what was there before.
class TimeZone
{
public:
    explicit TimeZone(const char *zone)
    {
        if (const char *before = std::getenv("TZ"))
            before_ = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (before_)
            setenv("TZ", before_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

private:
    std::optional<std::string> before_;
};

TEST(SystemClock, ReadsLocalTime)
{
    const TimeZone zone("UTC-05:30");
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::time_t before = WholeSecondsNow();
        const TimeOfDay now = SystemTimeOfDay();
        if (WholeSecondsNow() != before) {
            continue;
        }
        std::tm utc{};
        gmtime_r(&before, &utc);
        const int utcMinutes = utc.tm_hour * 60 + utc.tm_min;
        EXPECT_EQ(now.hours * 60 + now.minutes, (utcMinutes + 5 * 60 + 30) % (24 * 60));
        EXPECT_EQ(now.seconds, utc.tm_sec);
        return;
    }
    FAIL() << "the clock never held still for one second";
}
#else
// The reading is the system's local time: a TZ variable, which the C
// runtime's local time would follow 5:30 east of Greenwich, leaves it there.
TEST(SystemClock, ReadsTheSystemsLocalTimeWhateverTZSays)
{
    const char *before = std::getenv("TZ");
    const std::optional<std::string> kept =
        before ? std::optional<std::string>(before) : std::nullopt;
    ASSERT_EQ(_putenv_s("TZ", "UTC-05:30"), 0);
    _tzset();
    bool read = false;
    for (int attempt = 0; attempt < 1000 && !read; ++attempt) {
        SYSTEMTIME system;
        GetLocalTime(&system);
        const TimeOfDay now = SystemTimeOfDay();
        SYSTEMTIME after;
        GetLocalTime(&after);
        if (after.wMinute == system.wMinute) {
            EXPECT_EQ(now.hours * 60 + now.minutes, system.wHour * 60 + system.wMinute);
            read = true;
        }
    }
    // An empty value removes the variable.
    _putenv_s("TZ", kept ? kept->c_str() : "");
    _tzset();
    EXPECT_TRUE(read) << "the clock never held still for one minute";
}
#endif

bool SameHundredth(const TimeOfDay &a, const TimeOfDay &b)
{
    return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds &&
           a.hundredths == b.hundredths;
}

// The seeding from a reading is checked above; here the system clock must
// be the reading that SeedFromClock takes when none is fixed.
TEST_F(GeneratorTest, SeedsFromTheSystemClockWhenNoReadingIsFixed)
{
    UseSystemClock();
    // Retry until the clock holds still across the seeding, so the reading
    // before and after name the same hundredth.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const TimeOfDay before = SystemTimeOfDay();
        SeedFromClock();
        const std::uint32_t fromSystemClock = AdvanceSeed();
        const TimeOfDay after = SystemTimeOfDay();
        if (SameHundredth(before, after)) {
            SeedAt(before);
            EXPECT_EQ(fromSystemClock, AdvanceSeed());
            return;
        }
    }
    FAIL() << "the clock never held still for one hundredth of a second";
}

} // namespace
