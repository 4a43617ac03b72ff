// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <QMessageBox>

#include <vector>

class QKeyEvent;
class QShowEvent;

// The program's message box: the stop icon, the text and one OK button. The
// button is a plain push button with its caption alone, as a message box's
// button is; the desktop's theme would give it a picture.
//
// The box is modal for the whole program and framed as a dialog: a title and
// a close button, neither minimised nor maximised, its size fixed. It shows
// its whole text on the screen it opens on, broken into lines where a line
// would be too wide, and Ctrl+C copies its caption, text and button.
class StopBox : public QMessageBox
{
public:
    // Caption and text in code page 1251.
    StopBox(const Text &caption, const Text &text);

    // The lines of the text as the box shows them, laid out when it is shown
    // (see BreakLines); joined they give the text.
    const std::vector<Text> &Lines() const { return lines_; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void LayOut();
    void FixSize();

    Text caption_;
    Text text_;
    std::vector<Text> lines_;
};
