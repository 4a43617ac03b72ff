// SPDX-License-Identifier: MIT
#include "controls/ClientArea.h"

#include "controls/Edit.h"

#include <QPainter>

// A widget cannot paint outside its own rectangle, so this parent draws the outer frame of each
// visible edit box among its children.
TClientArea::TClientArea(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void TClientArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (QObject *child : children()) {
        if (auto *edit = dynamic_cast<TEdit *>(child); edit && edit->Visible())
            edit->DrawOuterFrame(painter);
    }
}
