// SPDX-License-Identifier: MIT
#include "app/core/LineBreaks.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr char Blank = ' ';
constexpr char LineFeed = '\n';

// The length of the line that starts text: up to and with its line feed, or
// the longest start that fits, ended after a blank where it can be.
std::size_t LineLength(std::string_view text, int greatestWidth, const RunWidth &width)
{
    std::size_t afterBlank = 0; // where the line may end after its blanks
    bool seenWord = false;
    for (std::size_t end = 0; end < text.size(); ++end) {
        const char c = text[end];
        if (c == LineFeed)
            return end + 1;
        if (c == Blank) {
            // Trailing blanks are not drawn, so they never make a line too wide.
            if (seenWord && end + 1 < text.size() && text[end + 1] != Blank)
                afterBlank = end + 1;
            continue;
        }
        seenWord = true;
        if (end > 0 && width(DrawnPart(text.substr(0, end + 1))) > greatestWidth)
            return afterBlank > 0 ? afterBlank : end;
    }
    return text.size();
}
} // namespace

std::vector<Text> BreakLines(std::string_view text, int greatestWidth, const RunWidth &width)
{
    std::vector<Text> lines;
    do {
        const std::size_t length = LineLength(text, greatestWidth, width);
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    } while (!text.empty() || lines.back().ends_with(LineFeed));
    return lines;
}

std::string_view DrawnPart(std::string_view line)
{
    if (line.ends_with(LineFeed))
        line.remove_suffix(1);
    const std::size_t drawn = line.find_last_not_of(Blank);
    return line.substr(0, drawn == std::string_view::npos ? 0 : drawn + 1);
}

int GreatestLineWidth(int averageCharacterWidth, int roomOnScreen)
{
    return std::max(1, std::min(MaxLineCharacters * averageCharacterWidth, roomOnScreen));
}
