// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/Caption.h"

#include <QCheckBox>

// A two-state check box with its caption to the right of the box. A click
// or Space toggles it, and every change of its state raises the click event,
// after the mark has changed. The whole rectangle takes the mouse.
class TCheckBox : public QCheckBox, public TControl, public TCaptioned
{
public:
    explicit TCheckBox(TForm &owner);

    bool Checked() const { return isChecked(); }

protected:
    bool hitButton(const QPoint &pos) const override;
    void ShowCaption(const Text &caption) override { setText(CaptionText(caption)); }
};
