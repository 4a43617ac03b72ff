// SPDX-License-Identifier: MIT
#include "app/core/BoxText.h"

#include <algorithm>

namespace {
// Wraps a box's text into lines and builds the text for copying. BreakLines cuts at line feeds and
// hands each paragraph that is not empty to BreakParagraph, which appends its pieces to the same
// vector. After each break the caller's fitting function is asked again about what is left.
constexpr std::string_view Rule = "---------------------------\n";

void BreakParagraph(std::u16string_view paragraph, const FittingCharacters &fitting,
                    std::vector<std::u16string> &lines)
{
    do {
        // Taking at least one character shortens the paragraph in each round, so the loop ends
        // even when nothing fits.
        const std::size_t fit = std::max<std::size_t>(fitting(paragraph), 1);
        if (fit >= paragraph.size()) {
            lines.emplace_back(paragraph);
            return;
        }
        // A blank just after what fits is as good a break as one inside it.
        const std::size_t blank = paragraph.substr(0, fit + 1).find_last_of(u' ');
        // A blank at index 0 would give an empty line, so it is no break. For "ab cde" with fit 2
        // the blank at 2 gives "ab", then "cde".
        const std::size_t end = blank != std::u16string_view::npos && blank > 0 ? blank : fit;
        lines.emplace_back(paragraph.substr(0, end));
        paragraph.remove_prefix(end);
        if (!paragraph.empty() && paragraph.front() == u' ')
            paragraph.remove_prefix(1);
    } while (!paragraph.empty());
}
} // namespace

std::vector<std::u16string> BreakLines(std::u16string_view text, const FittingCharacters &fitting)
{
    std::vector<std::u16string> lines;
    for (;;) {
        const std::size_t end = text.find(u'\n');
        std::u16string_view paragraph = text.substr(0, end);
        if (!paragraph.empty() && paragraph.back() == u'\r')
            paragraph.remove_suffix(1);
        if (paragraph.empty())
            lines.emplace_back();
        else
            BreakParagraph(paragraph, fitting, lines);
        // After a final line feed the rest is empty, so one more round adds an empty line: "a\n"
        // gives two lines.
        if (end == std::u16string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

Text BoxCopyText(const Text &caption, const Text &text)
{
    Text oneLine = text;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    Text copy;
    copy.append(Rule).append(caption).append("\n");
    copy.append(Rule).append(oneLine).append("\n");
    copy.append(Rule).append("OK\n").append(Rule);
    return copy;
}
