// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// A label's one line of text: runs between tabs, each tab moving on to the
// next tab stop, which stand every TabStopChars average character widths.
namespace LabelLayout {

inline constexpr int TabStopChars = 8;

// What a label measures: its text, or one blank for an empty text.
template <class Char> std::basic_string_view<Char> MeasuredText(std::basic_string_view<Char> text)
{
    static constexpr Char blank[] = {Char(' '), Char(0)};
    return text.empty() ? std::basic_string_view<Char>(blank, 1) : text;
}

// Walks the text's runs between tabs: calls draw(x, run) for each run and
// returns the width of the whole line. measure(run) is a run's width;
// averageCharWidth() is asked only for a text with a tab in it.
template <class Char, class Measure, class AverageWidth, class Draw>
int LayOutLine(std::basic_string_view<Char> text, Measure measure, AverageWidth averageCharWidth,
               Draw draw)
{
    int x = 0;
    int tabStop = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find(Char('\t'), start);
        const std::basic_string_view<Char> run =
            text.substr(start, tab == std::basic_string_view<Char>::npos ? text.npos : tab - start);
        draw(x, run);
        x += measure(run);
        if (tab == std::basic_string_view<Char>::npos)
            return x;
        if (tabStop == 0)
            tabStop = std::max(1, TabStopChars * averageCharWidth());
        x = (x / tabStop + 1) * tabStop;
        start = tab + 1;
    }
}

} // namespace LabelLayout
