// SPDX-License-Identifier: MIT
// What both builds' boxes share: the error box's text and caption, the text
// Ctrl+C copies, and the lines a box's text breaks into.
#include "app/core/BoxTexts.h"
#include "app/core/LineBreaks.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>
#include <vector>

namespace {

// A font for the tables: every character one pixel wide, but 'W' three and
// a Cyrillic letter two.
int TableWidth(std::string_view run)
{
    // "aWWa" is 1 + 3 + 3 + 1 = 8 wide, so at a greatest width of 6 it has to break.
    int width = 0;
    // The cast matters where char is signed: a Cyrillic byte such as 0xCE would be negative there
    // and count as one pixel.
    for (const char c : run)
        width += c == 'W' ? 3 : static_cast<unsigned char>(c) >= 0xC0 ? 2 : 1;
    return width;
}

// Ten digits at a time overshoot to 230 and are cut to 224, so the last digit is a 3. It has to
// stand before Breaks, whose initialiser uses it.
const Text Digits224 = [] {
    Text digits;
    while (digits.size() < 224)
        digits += "0123456789";
    return digits.substr(0, 224);
}();

// Each expected line keeps the blanks and the line feed that end it, so nothing of the text is
// lost between lines.
struct BreakCase : NamedCase
{
    Text text;
    int greatestWidth;
    std::vector<Text> lines;
};

// Blanks at a line's end may hang over the width. In the Cyrillic row six letters, a blank and a
// letter make 12 + 1 + 2 = 15 pixels, and the blank after them ends the line. In the last row the
// quote and 99 digits fill 100 pixels, 100 digits fill the next line, and 25 digits are left with
// the rest of the message.
const BreakCase Breaks[] = {
    {{"FitsOnOneLine"}, "abc def", 7, {"abc def"}},
    {{"AtTheLastBlankThatFits"}, "aaa bbb ccc", 8, {"aaa bbb ", "ccc"}},
    {{"InsideAWordWithoutBlanks"}, "0123456789", 4, {"0123", "4567", "89"}},
    {{"ALongWordAfterABlank"}, "ab 0123456789", 5, {"ab ", "01234", "56789"}},
    {{"AWordThatFillsALineExactly"}, "abcd efgh", 4, {"abcd ", "efgh"}},
    {{"BlanksInARowStayTogether"}, "ab   cd", 3, {"ab   ", "cd"}},
    {{"TrailingBlanksNeverBreak"}, "abc   ", 3, {"abc   "}},
    {{"LeadingBlanksAreNoBreak"}, "  abcdef", 4, {"  ab", "cdef"}},
    {{"ALineFeedEndsALine"}, "ab\ncd", 10, {"ab\n", "cd"}},
    {{"ATextEndingInALineFeed"}, "ab\n", 10, {"ab\n", ""}},
    {{"ABlankBeforeALineFeed"}, "ab \ncd", 2, {"ab \n", "cd"}},
    {{"BreaksAfterALineFeedStartAgain"}, "abc\nabcdef", 4, {"abc\n", "abcd", "ef"}},
    {{"Empty"}, "", 5, {""}},
    {{"ACharacterWiderThanTheLine"}, "WWa", 2, {"W", "W", "a"}},
    {{"WideCharacters"}, "aWWa", 6, {"aW", "Wa"}},
    // "Ошибка в числе": Cyrillic letters two pixels wide.
    {{"Cyrillic"},
     "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 \xF7\xE8\xF1\xEB\xE5",
     16,
     {"\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 ", "\xF7\xE8\xF1\xEB\xE5"}},
    {{"TheBoundOf224Digits"},
     "'" + Digits224 + "' is not a valid integer value.",
     100,
     {"'" + Digits224.substr(0, 99), Digits224.substr(99, 100),
      Digits224.substr(199) + "' is not a valid integer value."}},
};

// Both tests below run on each row of Breaks: one compares the exact lines, the other checks rules
// that hold for whatever lines come out.
class BreakLinesTable : public ::testing::TestWithParam<BreakCase>
{};

TEST_P(BreakLinesTable, GivesTheLines)
{
    const BreakCase &c = GetParam();
    EXPECT_EQ(BreakLines(c.text, c.greatestWidth, TableWidth), c.lines);
}

// Whatever the lines are, they give the text again, and none is drawn wider
// than the greatest width unless it is one character alone.
TEST_P(BreakLinesTable, JoinedGiveTheTextAndFit)
{
    const BreakCase &c = GetParam();
    const std::vector<Text> lines = BreakLines(c.text, c.greatestWidth, TableWidth);
    // The empty Text as the start value makes the sum a joining of texts.
    EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), Text()), c.text);
    for (const Text &line : lines) {
        // Only the drawn part is measured: "ab   " is five wide in a line of three, but just "ab"
        // is drawn.
        const std::string_view drawn = DrawnPart(line);
        // A "W" is three wide and still gets a line of width 2, since a character cannot be
        // divided.
        EXPECT_TRUE(TableWidth(drawn) <= c.greatestWidth || drawn.size() == 1) << line;
    }
}

NAMED_CASES(BreakLinesTable, Breaks);

TEST(BreakLines, MeasuresEachRunWhole)
{
    // A font in which a run is drawn narrower than its characters one by
    // one ("AV" kerned): the line holds as much as its whole run allows.
    const auto kerned = [](std::string_view run) {
        // "xAVxx" has five characters but measures 4 and fits; "xAVxxx" measures 5, so its last x
        // moves to the next line. Adding up single characters would break both too early.
        return static_cast<int>(run.size()) - (run.find("AV") != std::string_view::npos ? 1 : 0);
    };
    EXPECT_EQ(BreakLines("xAVxx", 4, kerned), (std::vector<Text>{"xAVxx"}));
    EXPECT_EQ(BreakLines("xAVxxx", 4, kerned), (std::vector<Text>{"xAVxx", "x"}));
}

TEST(DrawnPart, LeavesOutTheBlanksAndTheLineFeedThatEndALine)
{
    EXPECT_EQ(DrawnPart("ab  "), "ab");
    EXPECT_EQ(DrawnPart("ab \n"), "ab");
    EXPECT_EQ(DrawnPart(" ab"), " ab");
    // A line of blanks alone draws nothing, while blanks before a word stay, as in " ab".
    EXPECT_EQ(DrawnPart("   "), "");
}

TEST(GreatestLineWidth, SeventyAverageCharactersWhereTheScreenHasRoom)
{
    // Seventy characters of 6 pixels are 420. Seventy of 12 would be 840, more than the 700 there
    // is room for. Where there is no room at all the width is still 1, never zero or less.
    EXPECT_EQ(GreatestLineWidth(6, 2000), 420);
    EXPECT_EQ(GreatestLineWidth(12, 700), 700);
    EXPECT_EQ(GreatestLineWidth(6, -20), 1);
}

TEST(ErrorBoxText, TheMessageCutTo255CharactersAndAFullStopEveryTime)
{
    EXPECT_EQ(ErrorBoxText("'abc' is not a valid integer value"),
              "'abc' is not a valid integer value.");
    EXPECT_EQ(ErrorBoxText("Ends with one."), "Ends with one..");
    EXPECT_EQ(ErrorBoxText(""), ".");
    // The full stop is added after the cut, so a message of 255 characters gives 256, and a longer
    // one does not lose its stop.
    EXPECT_EQ(ErrorBoxText(Text(255, 'x')), Text(255, 'x') + ".");
    EXPECT_EQ(ErrorBoxText(Text(300, 'x')), Text(255, 'x') + ".");
}

TEST(ErrorBoxCaption, TheTitlesFirst63Characters)
{
    EXPECT_EQ(ErrorBoxCaption("numgen"), "numgen");
    EXPECT_EQ(ErrorBoxCaption(Text(63, 'a')), Text(63, 'a'));
    // The caption is cut at 63 characters with nothing put in place of what is lost.
    EXPECT_EQ(ErrorBoxCaption(Text(63, 'a') + "bc"), Text(63, 'a'));
}

struct CopyCase : NamedCase
{
    Text caption;
    Text text;
    Text button;
    Text copied;
};

// Has to stand before Copies, whose rows are built from it when the program starts.
const Text Rule = "---------------------------\n";

// Blanks are dropped at the end of each line, not just of the whole text: "one  \ntwo " is copied
// as "one\ntwo". An empty caption still takes a line of its own between the rules.
const CopyCase Copies[] = {
    {{"ErrorBox"},
     "numgen",
     "'abc' is not a valid integer value.",
     "OK",
     Rule + "numgen\n" + Rule + "'abc' is not a valid integer value.\n" + Rule + "OK\n" + Rule},
    {{"TheTextsOwnLinesStay"},
     "Application Error",
     "Exception E in\nmodule numgen at 0000:0000.\nboom.",
     "OK",
     Rule + "Application Error\n" + Rule + "Exception E in\nmodule numgen at 0000:0000.\nboom.\n" +
         Rule + "OK\n" + Rule},
    {{"NoTrailingBlanks"},
     "numgen  ",
     "one  \ntwo ",
     "OK ",
     Rule + "numgen\n" + Rule + "one\ntwo\n" + Rule + "OK\n" + Rule},
    // "Ёлка" and "Ошибка." stay in code page 1251.
    {{"Cyrillic"},
     "\xA8\xEB\xEA\xE0",
     "\xCE\xF8\xE8\xE1\xEA\xE0.",
     "OK",
     Rule + "\xA8\xEB\xEA\xE0\n" + Rule + "\xCE\xF8\xE8\xE1\xEA\xE0.\n" + Rule + "OK\n" + Rule},
    {{"AnEmptyCaption"}, "", "x.", "OK", Rule + "\n" + Rule + "x.\n" + Rule + "OK\n" + Rule},
};

class CopiedBoxTextTable : public ::testing::TestWithParam<CopyCase>
{};

TEST_P(CopiedBoxTextTable, CaptionTextAndButtonBetweenRules)
{
    const CopyCase &c = GetParam();
    EXPECT_EQ(CopiedBoxText(c.caption, c.text, c.button), c.copied);
}

NAMED_CASES(CopiedBoxTextTable, Copies);

TEST(CopiedBoxText, ARuleIs27Dashes)
{
    // 27 dashes and the line feed are 28 characters.
    EXPECT_EQ(Rule.size(), 28u);
    EXPECT_EQ(CopiedBoxText("c", "t", "b").substr(0, 28), Text(27, '-') + "\n");
}

} // namespace
