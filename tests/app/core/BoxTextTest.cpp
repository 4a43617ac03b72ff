// SPDX-License-Identifier: MIT
// How a message box lays out its text and what it copies.
#include "app/core/BoxText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A box as wide as a number of characters, every character one wide.
FittingCharacters Columns(std::size_t width)
{
    // The width is captured by value, as the function returned outlives this call. It says how
    // many leading characters of the text fit.
    return [width](std::u16string_view text) { return std::min(text.size(), width); };
}

// The expected lines are without the blanks and line ends at which the text was broken.
struct BreakCase
{
    std::u16string text;
    std::size_t width;
    std::vector<std::u16string> lines;
};

TEST(BoxText, BreaksAtTheLastBlankThatFitsAndInsideAWordThatHasNone)
{
    // At width 7 "one two" fills the line and the blank after it no longer fits; at 8 it does, and
    // the lines are the same. At width 0 a line still takes one character, so the breaking comes
    // to an end.
    const std::vector<BreakCase> cases = {
        {u"short", 10, {u"short"}},
        {u"", 10, {u""}},
        {u"one two three", 7, {u"one two", u"three"}},
        {u"one two three", 8, {u"one two", u"three"}},
        {u"abcdefghij", 4, {u"abcd", u"efgh", u"ij"}},
        {u"'abcdefghij' is bad", 5, {u"'abcd", u"efghi", u"j' is", u"bad"}},
        {u"ab\ncd", 10, {u"ab", u"cd"}},
        {u"line\r\n\nnext", 10, {u"line", u"", u"next"}},
        {u"x", 0, {u"x"}},
        {u"ab", 0, {u"a", u"b"}},
    };
    for (const BreakCase &c : cases) {
        const std::vector<std::u16string> lines = BreakLines(c.text, Columns(c.width));
        EXPECT_EQ(lines, c.lines) << std::string(c.text.begin(), c.text.end()) << " at " << c.width;
    }
}

TEST(BoxText, EveryCharacterButTheBreakingBlanksIsShown)
{
    std::u16string text;
    // The 224 letters hold no blank, so nothing may be dropped; at 37 to a line they need at least
    // seven lines.
    for (int i = 0; i < 224; ++i)
        text += static_cast<char16_t>(u'a' + i % 26);
    std::u16string shown;
    for (const std::u16string &line : BreakLines(text, Columns(37))) {
        EXPECT_LE(line.size(), 37u);
        shown += line;
    }
    EXPECT_EQ(shown, text);
}

TEST(BoxText, CopiesCaptionTextOnOneLineAndButtonBetweenRules)
{
    const std::string rule = "---------------------------\n";
    EXPECT_EQ(BoxCopyText("Numgen", "'abc' is not a valid integer value."),
              rule + "Numgen\n" + rule + "'abc' is not a valid integer value.\n" + rule + "OK\n" +
                  rule);
    // The text's own line feeds are copied as blanks: "in\nmodule" becomes "in module".
    EXPECT_EQ(BoxCopyText("Application Error", "Exception E in\nmodule m at 0000:0010.\nX."),
              rule + "Application Error\n" + rule + "Exception E in module m at 0000:0010. X.\n" +
                  rule + "OK\n" + rule);
}

} // namespace
