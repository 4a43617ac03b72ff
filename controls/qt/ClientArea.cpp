// SPDX-License-Identifier: MIT
#include "controls/ClientArea.h"

#include "controls/Control.h"
#include "controls/Form.h"

#include <QPainter>

// Fills the background, then lets each visible control of the form draw what lies outside its own
// rectangle, in the order of the form's list.
TClientArea::TClientArea(const TForm &form) : form_(form)
{
    setAutoFillBackground(true);
}

void TClientArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const TControl *control : form_.Controls()) {
        if (control->Visible())
            control->DrawOutside(painter);
    }
}
