// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"

#include <QCheckBox>

#include <string>
#include <string_view>

// A two-state check box with its caption to the right of the box. A click
// or Space toggles it, and every change of its state raises the click event,
// after the mark has changed. The whole rectangle takes the mouse.
class TCheckBox : public QCheckBox, public TControl
{
public:
    explicit TCheckBox(TForm &owner);

    void SetCaption(std::string_view caption);
    const std::string &Caption() const { return caption_; }
    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }

protected:
    bool hitButton(const QPoint &pos) const override;

private:
    std::string caption_;
};
