// SPDX-License-Identifier: MIT
#include "controls/CustomButton.h"

#include "controls/Form.h"

TCustomButton::TCustomButton(TForm &owner)
    : QPushButton(owner.ClientWidget()), TControl(owner, *this, true)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TCustomButton::SetActive(bool active)
{
    active_ = active;
    // Both flags together give the style's heavier frame round the face;
    // what Enter does is the form's business.
    if (autoDefault() != active)
        setAutoDefault(active);
    if (isDefault() != active)
        setDefault(active);
}

void TCustomButton::focusOutEvent(QFocusEvent *event)
{
    // An auto-default button outside a dialog drops its default flag when it
    // loses the focus; the form decides which buttons are active.
    QPushButton::focusOutEvent(event);
    SetActive(active_);
}
