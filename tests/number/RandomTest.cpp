// SPDX-License-Identifier: MIT
// The generator: its fixed first draws from state 0, one step for every
// draw even from an empty range, the state taken from the time of day when
// reseeded, and the system clock read as local time.
#include "number/Random.h"
#include "tests/support/FixedClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <ostream>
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

// What AdvanceSeed returns when the generator holds the given state.
std::uint32_t NextStateAfter(std::uint32_t state)
{
    return state * 134775813u + 1u;
}

struct SequenceCase
{
    const char *name;
    std::uint16_t range;
    std::vector<int> expected;
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class StartupSequence : public GeneratorTest, public ::testing::WithParamInterface<SequenceCase>
{};

TEST_P(StartupSequence, DrawsTheFixedValues)
{
    const SequenceCase &c = GetParam();
    EXPECT_EQ(Draw(c.range, c.expected.size()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, StartupSequence,
    ::testing::Values(
        SequenceCase{"Range1000", 1000, {0, 31, 861, 202, 272, 671, 318, 161, 372, 425}},
        SequenceCase{"Range10", 10, {0, 0, 8, 2, 2, 6, 3, 1, 3, 4}},
        SequenceCase{"Range6", 6, {0, 0, 5, 1, 1, 4, 1, 0, 2, 2}},
        SequenceCase{"Range65535", 65535, {0, 2056, 56428, 13276, 17885}},
        SequenceCase{"Range0", 0, {0, 0, 0, 0, 0}}, SequenceCase{"Range1", 1, {0, 0, 0, 0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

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

struct ClockCase
{
    const char *name;
    TimeOfDay reading;
    std::uint32_t state;
    std::vector<int> draws; // range 1000
};

void PrintTo(const ClockCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClockSeeding : public GeneratorTest, public ::testing::WithParamInterface<ClockCase>
{};

TEST_P(ClockSeeding, StateAndDrawsFollowTheReading)
{
    const ClockCase &c = GetParam();
    Draw(1000, 3); // the old state must not matter
    SeedAt(c.reading);
    EXPECT_EQ(Draw(1000, c.draws.size()), c.draws);
    SeedAt(c.reading);
    EXPECT_EQ(AdvanceSeed(), NextStateAfter(c.state));
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ClockSeeding,
    ::testing::Values(
        // Hours and minutes in the low half, seconds and hundredths in the high one.
        ClockCase{"Afternoon", {13, 45, 7, 89}, 0x07590D2D, {878, 127, 234, 711, 96}},
        ClockCase{"MidnightIsTheStartupState", {0, 0, 0, 0}, 0, {0, 31, 861, 202, 272}},
        ClockCase{"LastHundredthOfTheDay", {23, 59, 59, 99}, 0x3B63173B, {}},
        // A field outside its range counts as the nearest end of it, so no
        // reading makes a state that no time of day makes.
        ClockCase{"FieldsPastTheirEnds", {24, 0x1234, 60, 0x5678}, 0x3B63173B, {}},
        ClockCase{"LeapSecond", {13, 45, 60, 0}, 0x3B000D2D, {}},
        ClockCase{"HundredHundredths", {0, 0, 7, 100}, 0x07630000, {}},
        ClockCase{"NegativeFields", {-1, -60, -1, -100}, 0, {0, 31, 861}}),
    [](const auto &info) { return std::string(info.param.name); });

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
TEST(SystemClock, ReadsLocalTime)
{
    setenv("TZ", "UTC-05:30", 1);
    tzset();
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
#endif

std::uint32_t StateOf(TimeOfDay t)
{
    return static_cast<std::uint32_t>((t.seconds * 256 + t.hundredths) << 16 |
                                      (t.hours * 256 + t.minutes));
}

TEST_F(GeneratorTest, SeedsFromTheSystemClockWhenNoReadingIsFixed)
{
    UseSystemClock();
    // Retry until the clock holds still across the seeding, so the reading
    // before and after name the same hundredth.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const TimeOfDay before = SystemTimeOfDay();
        SeedFromClock();
        const std::uint32_t next = AdvanceSeed();
        const TimeOfDay after = SystemTimeOfDay();
        if (StateOf(before) == StateOf(after)) {
            EXPECT_EQ(next, NextStateAfter(StateOf(before)));
            return;
        }
    }
    FAIL() << "the clock never held still for one hundredth of a second";
}

} // namespace
