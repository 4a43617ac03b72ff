// SPDX-License-Identifier: MIT
// The code page table as both builds' bridges use it: UTF-8 and UTF-16 in
// and out, the one unassigned byte, and what the code page cannot write.
#include "controls/core/Cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1251, EveryByteButTheUnassignedOneGoesThereAndBack)
{
    for (int b = 1; b < 256; ++b) {
        const Text byte(1, static_cast<char>(b));
        const std::u16string utf16 = ToUtf16(byte);
        ASSERT_EQ(utf16.size(), 1u);
        EXPECT_EQ(FromUtf16(utf16), b == 0x98 ? Text("?") : byte) << "byte " << b;
        EXPECT_EQ(FromUtf8(ToUtf8(byte)), b == 0x98 ? Text("?") : byte) << "byte " << b;
    }
    EXPECT_EQ(ToUtf16("\x98"), u"\uFFFD");
}

struct Utf8Case
{
    const char *name;
    std::string utf8;
    Text cp1251;
};
const Utf8Case Utf8Cases[] = {
    {"Cyrillic", "Пуск", "\xCF\xF3\xF1\xEA"},
    {"EuroAndNumeroSign", "€ №", "\x88 \xB9"},
    {"NotInTheCodePage",
     "a\xE2\x88\x9E"
     "b",
     "a?b"},                                           // U+221E infinity
    {"OutsideTheBasicPlane", "\xF0\x9F\x8E\xB2", "?"}, // one character, one '?'
    {"ATruncatedSequence", "a\xD0", "a?"},
    {"AStrayContinuationByte",
     "\x80"
     "a",
     "?a"},
};

TEST(Cp1251, FromUtf8WritesWhatItCanAndOneQuestionMarkForEachOtherCharacter)
{
    for (const Utf8Case &c : Utf8Cases)
        EXPECT_EQ(FromUtf8(c.utf8), c.cp1251) << c.name;
}

TEST(Cp1251, ASurrogatePairIsOneCharacter)
{
    EXPECT_EQ(FromUtf16(u"x\U0001F3B2y"), "x?y");
}

TEST(Cp1251, AnsiLowerLowersLatinAndCyrillicLetters)
{
    EXPECT_EQ(AnsiLower(FromUtf8("NUMGEN Генератор ЁҐЇ")), FromUtf8("numgen генератор ёґї"));
}

} // namespace
