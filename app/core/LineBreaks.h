// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <functional>
#include <string_view>
#include <vector>

// How wide a run of a text is drawn, in pixels.
using RunWidth = std::function<int(std::string_view run1251)>;

// The lines a box shows of its text, none drawn wider than greatestWidth: a
// line too wide breaks after the last blank that lets it fit, and where it
// has none, after the last character that fits (at least one character
// goes on each line). A line feed in the text always ends a line. The lines
// are pieces of the text, in order: joined they give the text, so the
// blanks and the line feed that end a line stay on it.
std::vector<Text> BreakLines(std::string_view text, int greatestWidth, const RunWidth &width);

// The part of a laid-out line that is drawn: without the blanks and the line
// feed that end it.
std::string_view DrawnPart(std::string_view line);

// The greatest width of a box's lines: as wide as MaxLineCharacters
// characters of the font's average width, and narrower where the screen
// has less room beside the rest of the box.
inline constexpr int MaxLineCharacters = 70;
int GreatestLineWidth(int averageCharacterWidth, int roomOnScreen);
