// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/Caption.h"

#include <QPushButton>

// What push buttons and bitmap buttons share: a caption, the design flag
// "default button" and the active state that the form gives them as the
// focus moves. Only an active button is drawn with the default-button
// emphasis and can be clicked by Enter.
class TCustomButton : public QPushButton, public TControl, public TCaptioned
{
public:
    void SetDefaultButton(bool isDefault) { defaultButton_ = isDefault; }
    bool DefaultButton() const override { return defaultButton_; }

    bool CanBeActive() const override { return true; }
    void SetActive(bool active) override;
    bool Active() const override { return active_; }
    void Press() override { click(); }

protected:
    explicit TCustomButton(TForm &owner);
    void focusOutEvent(QFocusEvent *event) override;
    // An "&" is shown as it is: no caption makes an accelerator.
    void ShowCaption(const Text &caption) override { setText(CaptionText(caption)); }

private:
    bool defaultButton_ = false;
    bool active_ = false;
};
