// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

struct HWND__;

// The program's message box, drawn by the program itself, as the system's
// own box shows a long word cut at the screen's edge, copies nothing and
// offers a minimise button on some window managers: the stop icon, the text
// laid out inside the work area (broken at blanks, inside a word that has
// none), one OK button; Enter, Space and Esc answer it, Ctrl+C and
// Ctrl+Insert copy it. A dialog's frame: a caption and a close button, no
// sizing, no minimise or maximise.
//
// Owned by owner (nullptr for none); a system-modal box stays above every
// window. Returns when the user has dismissed the box. A quit message taken
// while it shows ends the box and is posted again.
void ShowStopBox(const Text &caption, const Text &text, HWND__ *owner, bool systemModal);
