// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a message box lays out and hands over its text, whatever draws it.

// How many leading characters of a text fit into the width of the box's
// text.
using FittingCharacters = std::function<std::size_t(std::u16string_view)>;

// The text's lines: each of the text's own lines, broken where it is wider
// than the box at the last blank that fits, or inside a word that has none,
// so that every character is shown. The blank at a break is dropped. A line
// holds at least one character, however narrow the box.
std::vector<std::u16string> BreakLines(std::u16string_view text, const FittingCharacters &fitting);

// What the box puts on the clipboard: the caption, the text on one line and
// the button between lines of dashes, each line ended by "\n".
Text BoxCopyText(const Text &caption, const Text &text);
