// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <cstddef>

// The longest caption of the error box; a longer title is cut.
inline constexpr std::size_t MaxCaptionLength = 63;

// The error box's text: the message, cut to a text's length, and a full
// stop, always added, also after one the message ends with.
Text ErrorBoxText(const Text &message);

// The error box's caption: the first MaxCaptionLength characters of the
// program's title.
Text ErrorBoxCaption(const Text &title);

// What Ctrl+C in a box puts on the clipboard, laid out as the desktop's own
// message boxes copy themselves: between rules of dashes the caption, the
// text and the button's caption, each line ended by a line feed. The text
// comes as it is, not as a box wraps it; no line keeps trailing blanks.
Text CopiedBoxText(const Text &caption, const Text &text, const Text &button);
