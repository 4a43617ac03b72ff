// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "text/Text.h"

#include <QLineEdit>

#include <string_view>

class QPainter;

// A single-line edit box: white, with a one-pixel border in the window-frame
// colour inside its rectangle and a sunken 3-D frame one pixel outside it,
// which the client area draws. Its height is what the form gives it; it does
// not follow the font.
class TEdit : public QLineEdit, public TControl
{
public:
    explicit TEdit(TForm &owner);

    // The text in code page 1251, its first MaxTextLength characters: the
    // most that a text of the program holds.
    ::Text Text() const;
    void SetText(std::string_view text);

    // The arrow keys move the caret.
    bool KeepsArrowKeys() const override { return true; }
    // The sunken frame round the box, in the parent's coordinates.
    void DrawOutside(QPainter &painter) const override;
    void FocusTold() override;

protected:
    QString ShownText() const override { return text(); }
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void SelectAllTold();

    bool selectPending_ = false;
};
