// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/Caption.h"

// A two-state check box of the system's class, with its caption to the
// right of the box, drawn by the program in the classic colours whatever the
// system's scheme. A click or Space toggles it, and every change of its
// state raises the click event, after the mark has changed. The whole
// rectangle takes the mouse.
class TCheckBox : public TControl, public TCaptioned
{
public:
    explicit TCheckBox(TForm &owner);

    bool Checked() const;

    void Notified(unsigned code) override;
    MessageResult ControlColour(HDC__ *dc) override;

protected:
    MessageResult Message(unsigned message, MessageParam wParam, MessageData lParam) override;
    void ShowCaption(const Text &caption) override;

private:
    void PaintFace(HDC__ *dc) const;
};
