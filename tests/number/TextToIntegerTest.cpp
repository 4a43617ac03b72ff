// SPDX-License-Identifier: MIT
// The bound read from text: leading blanks, a sign, then decimal or $-hex
// digits that fit in 32 bits; anything else raises the conversion error whose
// message names the text as given, cut at 255 characters.
#include "number/Convert.h"
#include "number/Exception.h"
#include "number/Messages.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct AcceptedCase : NamedCase
{
    Text text;
    std::int32_t value;
};

// A $ number is read as a 32-bit pattern and the sign is applied afterwards: $FFFFFFFF is -1, so
// -$FFFFFFFF is 1. Leading zeros do not count against the width, in decimal or in hex. The last
// row is 255 characters long with its only digit at the very end, so it fails if the reader stops
// even one character early.
const AcceptedCase Accepted[] = {
    {"LeadingBlank", " 12", 12},
    {"PlusSign", "+7", 7},
    {"MinusZero", "-0", 0},
    {"BlanksThenMinus", "  -5", -5},
    {"HexUpper", "$1F", 31},
    {"HexLowerLetters", "$abcdef", 11259375},
    {"HexUpperLetters", "$ABCDEF", 11259375},
    {"PlusBeforeHex", "+$10", 16},
    {"MinusBeforeHex", "-$10", -16},
    {"HexSevenDigitsBelowGuard", "$fffffff", 268435455},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexTopBitIsMinimum", "$80000000", INT32_MIN},
    {"MinusHexNegatesThePattern", "-$FFFFFFFF", 1},
    {"HexNineDigitsLeadingZeros", "$000000001", 1},
    {"DecimalMaximum", "2147483647", INT32_MAX},
    {"DecimalMinimum", "-2147483648", INT32_MIN},
    {"TwelveLeadingZeros", "0000000000002147483647", INT32_MAX},
    {"AboveSixteenBits", "65536", 65536},
    {"BlanksFillTheWholeText", std::string(254, ' ') + "7", 7},
};

class TextAccepted : public ::testing::TestWithParam<AcceptedCase>
{};

TEST_P(TextAccepted, GivesTheValue)
{
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value);
}

NAMED_CASES(TextAccepted, Accepted);

struct RejectedCase : NamedCase
{
    Text text;
};

// Several rows are near twins of accepted ones and mark the exact border. $100000000 has nine
// digits like the accepted $000000001, but its value needs 33 bits. 2147483648 is refused while
// -2147483648 is accepted, so the decimal range depends on the sign. Blanks may only lead: "12 "
// and "- 5" both fail.
const RejectedCase Rejected[] = {
    {"Empty", ""},
    {"BlanksOnly", "   "},
    {"TrailingBlank", "12 "},
    {"LeadingTab", "\t12"},
    {"TrailingTab", "12\t"},
    {"SignAlone", "-"},
    {"BlankAfterSign", "- 5"},
    {"TwoMinus", "--5"},
    {"PlusMinus", "+-5"},
    {"DollarAlone", "$"},
    {"SignDollarAlone", "-$"},
    {"SignAfterDollar", "$-10"},
    {"HexPastThirtyTwoBits", "$100000000"},
    {"HexNotADigit", "$1G"},
    {"DecimalAboveMaximum", "2147483648"},
    {"DecimalBelowMinimum", "-2147483649"},
    {"DecimalPastGuard", "99999999999"},
    {"Exponent", "1e3"},
    {"CPrefix", "0x10"},
    {"GroupSeparator", "1,000"},
    {"Fraction", "1.0"},
    {"NonAsciiCharacter", "1\xB9"},
};

class TextRejected : public ::testing::TestWithParam<RejectedCase>
{};

// Every failure carries the template filled with the text exactly as given.
TEST_P(TextRejected, RaisesConvertErrorNamingTheText)
{
    const Text &text = GetParam().text;
    try {
        TextToInteger(text);
        // FAIL records the failure and returns; it does not throw, so the handler below sees only
        // what TextToInteger raised.
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        EXPECT_STREQ(error.ClassName(), "EConvertError");
    }
}

NAMED_CASES(TextRejected, Rejected);

// Returns the message of the error that the text must raise. If the text is accepted, the test is
// marked as failed and an empty string comes back. ADD_FAILURE is used because FAIL returns
// without a value and so cannot stand in a function that returns Text.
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
    // 33 is two quotes, two characters of %s and 29 of wording. A filled message is therefore 31
    // characters longer than its text, which is where the lengths in LongTexts come from.
    EXPECT_EQ(LoadStr(SInvalidInteger).size(), 33u);
    EXPECT_EQ(LoadStr(1), "");
    EXPECT_EQ(MessageFor("12 "), "'12 ' is not a valid integer value");
    EXPECT_EQ(MessageFor("").substr(0, 3), "'' ");
}

struct LongTextCase : NamedCase
{
    std::size_t textLength;
    std::size_t messageLength;
    Text ending;
};

// Each message is the text plus 31 characters, cut at 255: 223 gives 254, 224 gives exactly 255,
// and 225 would give 256, so the final "e" goes. With 255 characters of text, the opening quote
// and 254 of them already fill the message.
const LongTextCase LongTexts[] = {
    {"FitsWithOneToSpare", 223, 254, "x' is not a valid integer value"},
    {"FillsTheLimit", 224, 255, "x' is not a valid integer value"},
    {"LosesTheLastLetter", 225, 255, "x' is not a valid integer valu"},
    {"KeepsOnlyTheText", 255, 255, Text("'").append(254, 'x')},
};

class LongTextMessage : public ::testing::TestWithParam<LongTextCase>
{};

TEST_P(LongTextMessage, IsCutAt255Characters)
{
    const LongTextCase &c = GetParam();
    const Text text(c.textLength, 'x');
    const Text message = MessageFor(text);
    EXPECT_EQ(message.size(), c.messageLength);
    // This must stop the test before the next line: the sizes are unsigned, so a message shorter
    // than the ending would wrap the subtraction and make substr throw.
    ASSERT_GE(message.size(), c.ending.size());
    EXPECT_EQ(message.substr(message.size() - c.ending.size()), c.ending);
}

NAMED_CASES(LongTextMessage, LongTexts);

TEST(ConvertErrorMessage, NamesTheTextWithItsLeadingBlanks)
{
    // The opening quote and the 254 blanks use up all 255 characters, so the "z" that made the
    // text invalid does not appear in the message.
    const Text text = std::string(254, ' ') + "z";
    EXPECT_EQ(MessageFor(text), Text("'").append(254, ' '));
}

// Here the exception is built directly, with no template involved, so the cut has to come from
// Exception itself.
TEST(ExceptionMessage, IsCutTo255Characters)
{
    EXPECT_EQ(Exception(Text(300, 'm')).Message(), Text(255, 'm'));
    EXPECT_EQ(Exception(Text(255, 'm')).Message(), Text(255, 'm'));
    EXPECT_STREQ(EConvertError("short").what(), "short");
}

} // namespace
