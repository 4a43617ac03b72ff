// SPDX-License-Identifier: MIT
// Numbers and messages as text: a whole number as plain decimal, and
// FormatText filling %s, %d and %% into a template, dropping a trailing lone
// %, and cutting the result at its limit.
#include "number/Convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct DecimalCase
{
    const char *name;
    std::int32_t value;
    Text text;
};

void PrintTo(const DecimalCase &c, std::ostream *os)
{
    *os << c.name;
}

class IntegerText : public ::testing::TestWithParam<DecimalCase>
{};

TEST_P(IntegerText, IsPlainDecimal)
{
    EXPECT_EQ(IntegerToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntegerText,
    ::testing::Values(DecimalCase{"Zero", 0, "0"}, DecimalCase{"OneDigit", 7, "7"},
                      DecimalCase{"TrailingZeros", 1000, "1000"},
                      DecimalCase{"LargestDraw", 65535, "65535"}, DecimalCase{"MinusOne", -1, "-1"},
                      DecimalCase{"Maximum", INT32_MAX, "2147483647"},
                      DecimalCase{"MinimumHasNoPositiveTwin", INT32_MIN, "-2147483648"}),
    [](const auto &info) { return std::string(info.param.name); });

struct FormatCase
{
    const char *name;
    Text format;
    std::vector<FormatArg> args; // at most two are passed on
    std::size_t limit;
    Text output;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

Text Format(const FormatCase &c)
{
    switch (c.args.size()) {
    case 0:
        return FormatText(c.format, {}, c.limit);
    case 1:
        return FormatText(c.format, {c.args[0]}, c.limit);
    default:
        return FormatText(c.format, {c.args[0], c.args[1]}, c.limit);
    }
}

class Formatting : public ::testing::TestWithParam<FormatCase>
{};

TEST_P(Formatting, FillsTheTemplate)
{
    EXPECT_EQ(Format(GetParam()), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Directives, Formatting,
    ::testing::Values(
        FormatCase{"PercentAndText", "a%%b%sc", {Text("Q")}, 255, "a%bQc"},
        FormatCase{"TrailingLonePercentIsDropped", "a%sb%", {Text("Q")}, 255, "aQb"},
        FormatCase{"TextArgumentIsNotExamined", "<%s>", {Text("%d%s%")}, 255, "<%d%s%>"},
        FormatCase{"ArgumentsInOrder", "%d/%s", {std::int32_t{-42}, Text("x")}, 255, "-42/x"},
        FormatCase{"MinimumInteger", "%d", {std::int32_t{INT32_MIN}}, 255, "-2147483648"},
        FormatCase{"LiteralCutAtLimit", "abcdef", {}, 4, "abcd"},
        FormatCase{"ArgumentCutAtLimit", "ab%s!", {Text("cdef")}, 4, "abcd"},
        FormatCase{"NumberCutAtLimit", "#%d", {std::int32_t{-123}}, 3, "#-1"},
        FormatCase{"NothingAfterFullOutput", "abcd%s", {Text("x")}, 4, "abcd"},
        FormatCase{"ZeroLimit", "abc", {}, 0, ""},
        FormatCase{"LongLiteralStopsAt255", Text(300, 'L'), {}, 255, Text(255, 'L')}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
