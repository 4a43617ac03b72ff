// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "text/Text.h"

#include <string_view>

// A single-line edit box of the system's class: white, with a one-pixel
// border in the window-frame colour inside its rectangle and a sunken 3-D
// frame one pixel outside it, which the form draws. Its height is what the
// form gives it; it does not follow the font. The keyboard's focus (Tab, an
// arrow key) selects all of its text, a click does not.
class TEdit : public TControl
{
public:
    explicit TEdit(TForm &owner);

    // The text in code page 1251, its first MaxTextLength characters: the
    // most that a text of the program holds.
    ::Text Text() const;
    void SetText(std::string_view text);

    bool KeepsArrowKeys() const override { return true; }
    void FocusedByKeyboard() override;
    void DrawOutside(HDC__ *dc, int x, int y) const override;
    MessageResult ControlColour(HDC__ *dc) override;

protected:
    MessageResult Message(unsigned message, MessageParam wParam, MessageData lParam) override;
};
