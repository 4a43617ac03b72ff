// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <QMessageBox>

// The program's message box: the stop icon, the text and one OK button. The
// button is a plain push button with its caption alone, as a message box's
// button is; the desktop's theme would give it a picture.
class StopBox : public QMessageBox
{
public:
    // Caption and text in code page 1251.
    StopBox(const Text &caption, const Text &text);
};
