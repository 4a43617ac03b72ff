// SPDX-License-Identifier: MIT
#include "app/core/BoxTexts.h"

#include <string_view>

namespace {
// Makes the error box's text and caption, and the copy of a box, whose parts CopiedBoxText sends
// one after another through AppendLines.
constexpr std::size_t RuleLength = 27;

// Appends each line of lines without its trailing blanks, and a line feed.
void AppendLines(Text &to, std::string_view lines)
{
    for (;;) {
        const std::size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        // For an empty or all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so
        // the whole line goes.
        line.remove_suffix(line.size() - (line.find_last_not_of(' ') + 1));
        to.append(line);
        to += '\n';
        // Tested after the line feed is added, so a part that ends with one gets an empty line as
        // well.
        if (end == std::string_view::npos)
            return;
        lines.remove_prefix(end + 1);
    }
}
} // namespace

Text ErrorBoxText(const Text &message)
{
    return message.substr(0, MaxTextLength) + '.';
}

Text ErrorBoxCaption(const Text &title)
{
    return title.substr(0, MaxCaptionLength);
}

Text CopiedBoxText(const Text &caption, const Text &text, const Text &button)
{
    const Text rule(RuleLength, '-');
    Text copy;
    for (const Text *part : {&rule, &caption, &rule, &text, &rule, &button, &rule})
        AppendLines(copy, *part);
    return copy;
}
