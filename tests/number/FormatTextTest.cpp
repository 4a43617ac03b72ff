// SPDX-License-Identifier: MIT
// Numbers and messages as text: a whole number as plain decimal, and
// FormatText filling %s, %d and %% into a template, dropping a trailing lone
// %, and cutting the result at its limit.
#include "number/Convert.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The first element of each row fills the NamedCase base, so a new field belongs after the
// existing ones or every row shifts.
struct DecimalCase : NamedCase
{
    std::int32_t value;
    Text text;
};

// INT32_MIN is the edge here: its magnitude, 2147483648, does not fit in an int32_t, so a
// conversion that negated the value first would overflow.
const DecimalCase Decimals[] = {
    {"Zero", 0, "0"},
    {"OneDigit", 7, "7"},
    {"TrailingZeros", 1000, "1000"},
    {"LargestDraw", 65535, "65535"},
    {"MinusOne", -1, "-1"},
    {"Maximum", INT32_MAX, "2147483647"},
    {"MinimumHasNoPositiveTwin", INT32_MIN, "-2147483648"},
};

class IntegerText : public ::testing::TestWithParam<DecimalCase>
{};

TEST_P(IntegerText, IsPlainDecimal)
{
    EXPECT_EQ(IntegerToText(GetParam().value), GetParam().text);
}

NAMED_CASES(IntegerText, Decimals);

struct FormatCase : NamedCase
{
    Text format;
    std::vector<FormatArg> args; // at most two are passed on
    std::size_t limit;
    Text output;
};

// The limit counts output characters, not template characters. With "ab%s!" and limit 4, "ab"
// leaves room for two more, so "cdef" gives "cd" and the "!" is lost. A number is cut the same
// way, even between its digits: "#-123" at 3 is "#-1".
const FormatCase Formats[] = {
    {"PercentAndText", "a%%b%sc", {Text("Q")}, 255, "a%bQc"},
    {"TrailingLonePercentIsDropped", "a%sb%", {Text("Q")}, 255, "aQb"},
    {"TextArgumentIsNotExamined", "<%s>", {Text("%d%s%")}, 255, "<%d%s%>"},
    {"ArgumentsInOrder", "%d/%s", {std::int32_t{-42}, Text("x")}, 255, "-42/x"},
    {"MinimumInteger", "%d", {std::int32_t{INT32_MIN}}, 255, "-2147483648"},
    {"LiteralCutAtLimit", "abcdef", {}, 4, "abcd"},
    {"ArgumentCutAtLimit", "ab%s!", {Text("cdef")}, 4, "abcd"},
    {"NumberCutAtLimit", "#%d", {std::int32_t{-123}}, 3, "#-1"},
    {"NothingAfterFullOutput", "abcd%s", {Text("x")}, 4, "abcd"},
    {"ZeroLimit", "abc", {}, 0, ""},
    {"LongLiteralStopsAt255", Text(300, 'L'), {}, 255, Text(255, 'L')},
};

// The arguments go to FormatText as a braced list whose length is fixed in the source, so each
// vector size needs its own call. A row with three arguments would lose the third here without any
// error.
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

NAMED_CASES(Formatting, Formats);

} // namespace
