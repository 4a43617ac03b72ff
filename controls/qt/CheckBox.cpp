// SPDX-License-Identifier: MIT
#include "controls/CheckBox.h"

#include "controls/Form.h"

// Raises the click event from toggled, so a change of state made in code counts as a click too.
TCheckBox::TCheckBox(TForm &owner) : QCheckBox(owner.ClientWidget()), TControl(owner, *this, true)
{
    connect(this, &QAbstractButton::toggled, this, [this] { Click(); });
}

bool TCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
