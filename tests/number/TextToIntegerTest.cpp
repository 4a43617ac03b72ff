// SPDX-License-Identifier: MIT
// The bound read from text: leading blanks, a sign, then decimal or $-hex
// digits that fit in 32 bits; anything else raises the conversion error whose
// message names the text as given, cut at 255 characters.
#include "number/Convert.h"
#include "number/Exception.h"
#include "number/Messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct AcceptedCase
{
    const char *name;
    Text text;
    std::int32_t value;
};

void PrintTo(const AcceptedCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextAccepted : public ::testing::TestWithParam<AcceptedCase>
{};

TEST_P(TextAccepted, GivesTheValue)
{
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextAccepted,
    ::testing::Values(
        AcceptedCase{"LeadingBlank", " 12", 12}, AcceptedCase{"PlusSign", "+7", 7},
        AcceptedCase{"MinusZero", "-0", 0}, AcceptedCase{"BlanksThenMinus", "  -5", -5},
        AcceptedCase{"HexUpper", "$1F", 31}, AcceptedCase{"HexLowerLetters", "$abcdef", 11259375},
        AcceptedCase{"HexUpperLetters", "$ABCDEF", 11259375},
        AcceptedCase{"PlusBeforeHex", "+$10", 16}, AcceptedCase{"MinusBeforeHex", "-$10", -16},
        AcceptedCase{"HexSevenDigitsBelowGuard", "$fffffff", 268435455},
        AcceptedCase{"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
        AcceptedCase{"HexTopBitIsMinimum", "$80000000", INT32_MIN},
        AcceptedCase{"MinusHexNegatesThePattern", "-$FFFFFFFF", 1},
        AcceptedCase{"HexNineDigitsLeadingZeros", "$000000001", 1},
        AcceptedCase{"DecimalMaximum", "2147483647", INT32_MAX},
        AcceptedCase{"DecimalMinimum", "-2147483648", INT32_MIN},
        AcceptedCase{"TwelveLeadingZeros", "0000000000002147483647", INT32_MAX},
        AcceptedCase{"AboveSixteenBits", "65536", 65536},
        AcceptedCase{"BlanksFillTheWholeText", std::string(254, ' ') + "7", 7}),
    [](const auto &info) { return std::string(info.param.name); });

struct RejectedCase
{
    const char *name;
    Text text;
};

void PrintTo(const RejectedCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextRejected : public ::testing::TestWithParam<RejectedCase>
{};

// Every failure carries the template filled with the text exactly as given.
TEST_P(TextRejected, RaisesConvertErrorNamingTheText)
{
    const Text &text = GetParam().text;
    try {
        TextToInteger(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        EXPECT_STREQ(error.ClassName(), "EConvertError");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextRejected,
    ::testing::Values(
        RejectedCase{"Empty", ""}, RejectedCase{"BlanksOnly", "   "},
        RejectedCase{"TrailingBlank", "12 "}, RejectedCase{"LeadingTab", "\t12"},
        RejectedCase{"TrailingTab", "12\t"}, RejectedCase{"SignAlone", "-"},
        RejectedCase{"BlankAfterSign", "- 5"}, RejectedCase{"TwoMinus", "--5"},
        RejectedCase{"PlusMinus", "+-5"}, RejectedCase{"DollarAlone", "$"},
        RejectedCase{"SignDollarAlone", "-$"}, RejectedCase{"SignAfterDollar", "$-10"},
        RejectedCase{"HexPastThirtyTwoBits", "$100000000"}, RejectedCase{"HexNotADigit", "$1G"},
        RejectedCase{"DecimalAboveMaximum", "2147483648"},
        RejectedCase{"DecimalBelowMinimum", "-2147483649"},
        RejectedCase{"DecimalPastGuard", "99999999999"}, RejectedCase{"Exponent", "1e3"},
        RejectedCase{"CPrefix", "0x10"}, RejectedCase{"GroupSeparator", "1,000"},
        RejectedCase{"Fraction", "1.0"}, RejectedCase{"NonAsciiCharacter", "1\xB9"}),
    [](const auto &info) { return std::string(info.param.name); });

Text MessageFor(const Text &text)
{
    try {
        TextToInteger(text);
    } catch (const EConvertError &error) {
        return error.Message();
    }
    ADD_FAILURE() << "accepted '" << text << "'";
    return {};
}

TEST(ConvertErrorMessage, IsTheTableTemplate)
{
    EXPECT_EQ(LoadStr(SInvalidInteger), "'%s' is not a valid integer value");
    EXPECT_EQ(LoadStr(SInvalidInteger).size(), 33u);
    EXPECT_EQ(LoadStr(1), "");
    EXPECT_EQ(MessageFor("12 "), "'12 ' is not a valid integer value");
    EXPECT_EQ(MessageFor("").substr(0, 3), "'' ");
}

struct LongTextCase
{
    const char *name;
    std::size_t textLength;
    std::size_t messageLength;
    Text ending;
};

void PrintTo(const LongTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class LongTextMessage : public ::testing::TestWithParam<LongTextCase>
{};

TEST_P(LongTextMessage, IsCutAt255Characters)
{
    const LongTextCase &c = GetParam();
    const Text text(c.textLength, 'x');
    const Text message = MessageFor(text);
    EXPECT_EQ(message.size(), c.messageLength);
    ASSERT_GE(message.size(), c.ending.size());
    EXPECT_EQ(message.substr(message.size() - c.ending.size()), c.ending);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongTextMessage,
    ::testing::Values(
        LongTextCase{"FitsWithOneToSpare", 223, 254, "x' is not a valid integer value"},
        LongTextCase{"FillsTheLimit", 224, 255, "x' is not a valid integer value"},
        LongTextCase{"LosesTheLastLetter", 225, 255, "x' is not a valid integer valu"},
        LongTextCase{"KeepsOnlyTheText", 255, 255, Text("'").append(254, 'x')}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ConvertErrorMessage, NamesTheTextWithItsLeadingBlanks)
{
    const Text text = std::string(254, ' ') + "z";
    EXPECT_EQ(MessageFor(text), Text("'").append(254, ' '));
}

TEST(ExceptionMessage, IsCutTo255Characters)
{
    EXPECT_EQ(Exception(Text(300, 'm')).Message(), Text(255, 'm'));
    EXPECT_EQ(Exception(Text(255, 'm')).Message(), Text(255, 'm'));
    EXPECT_STREQ(EConvertError("short").what(), "short");
}

} // namespace
