// SPDX-License-Identifier: MIT
// A label's line and a bitmap button's face, laid out with a font of fixed
// widths: every character 5 pixels, so tab stops stand every 40.
#include "controls/core/GlyphLayout.h"
#include "controls/core/LabelLayout.h"
#include "controls/core/Scaling.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int CharWidth = 5;

int LineWidth(std::string_view text, std::vector<std::pair<int, std::string>> *runs = nullptr)
{
    return LabelLayout::LayOutLine(
        LabelLayout::MeasuredText(text),
        [](std::string_view run) { return CharWidth * static_cast<int>(run.size()); },
        [] { return CharWidth; },
        [&](int x, std::string_view run) {
            if (runs)
                runs->emplace_back(x, std::string(run));
        });
}

TEST(LabelLayout, AnEmptyTextMeasuresAsOneBlank)
{
    EXPECT_EQ(LineWidth(""), CharWidth);
}

TEST(LabelLayout, ATabMovesOnToTheNextTabStop)
{
    std::vector<std::pair<int, std::string>> runs;
    EXPECT_EQ(LineWidth("ab\tc\t\td", &runs), 125);
    EXPECT_EQ(runs, (std::vector<std::pair<int, std::string>>{
                        {0, "ab"}, {40, "c"}, {80, ""}, {120, "d"}}));
    EXPECT_EQ(LineWidth("12345678\tx"), 85); // a run that ends on a stop goes on to the next
}

TEST(GlyphLayout, GlyphAndCaptionAreCentredAsOneBlock)
{
    // Пуск's button at 96 dpi: 89 wide, an 18 pixel glyph, a 28 pixel caption.
    constexpr GlyphLayout::TPlaces places = GlyphLayout::Centre(0, 89, 18, 28);
    EXPECT_EQ(places.glyphLeft, 19);
    EXPECT_EQ(places.captionLeft, 19 + 18 + GlyphLayout::GlyphSpacing);
    constexpr GlyphLayout::TPlaces captionOnly = GlyphLayout::Centre(10, 65, 0, 25);
    EXPECT_EQ(captionOnly.captionLeft, 30);
}

struct ScaleCase
{
    const char *name;
    int value, density, want;
};
const ScaleCase EdgeCases[] = {
    {"Unchanged", 344, 96, 344}, {"HalfRoundsUp", 2, 120, 3}, {"NegativeHalfAway", -2, 120, -3},
    {"At192", 129, 192, 258},    {"At144", 17, 144, 26},
};

TEST(Scaling, EdgesRoundHalvesAwayFromZero)
{
    for (const ScaleCase &c : EdgeCases)
        EXPECT_EQ(ScaleEdge(c.value, c.density), c.want) << c.name;
}

TEST(Scaling, FontsGoThroughTheirPointSize)
{
    EXPECT_EQ(ScaleFontHeight(13, 120), 17); // 10 points
    EXPECT_EQ(ScaleFontHeight(11, 120), 15); // 8 points
    EXPECT_EQ(ScaleExtent(200, 344, 120), 430);
}

} // namespace
