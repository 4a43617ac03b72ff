// SPDX-License-Identifier: MIT
#include "controls/Bevel.h"

#include "controls/Form.h"
#include "controls/Look.h"

#include <QMouseEvent>
#include <QPainter>

// Paints a bevel from its shape and style alone, and never takes the focus. The setters store a
// value and ask for a repaint; paintEvent then orders the two colours and picks the drawing
// routine. A left release inside the rectangle becomes a click.
TBevel::TBevel(TForm &owner) : QWidget(owner.ClientWidget()), TControl(owner, *this, false) {}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    update();
}

void TBevel::SetStyle(TBevelStyle style)
{
    style_ = style;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool raised = style_ == TBevelStyle::Raised;
    // Raised and lowered differ only in which colour comes first, so the drawing routines need not
    // know the style.
    const QColor &first = raised ? Look::ButtonHighlight : Look::ButtonShadow;
    const QColor &second = raised ? Look::ButtonShadow : Look::ButtonHighlight;
    if (shape_ == TBevelShape::Frame)
        drawFrame(painter, first, second);
    else
        drawLeftLine(painter, first, second);
}

void TBevel::drawFrame(QPainter &painter, const QColor &first, const QColor &second) const
{
    const QRect outer = rect();
    Look::DrawFrame3D(painter, outer, first, second);
    // The inner ring lies one pixel further in with the colours exchanged, which makes the pair
    // read as a ridge or groove.
    Look::DrawFrame3D(painter, outer.adjusted(1, 1, -1, -1), second, first);
}

void TBevel::drawLeftLine(QPainter &painter, const QColor &first, const QColor &second) const
{
    painter.setPen(first);
    painter.drawLine(0, 0, 0, height() - 1);
    // A bevel one pixel wide has no column 1, so it shows the first colour only.
    if (width() > 1) {
        painter.setPen(second);
        painter.drawLine(1, 0, 1, height() - 1);
    }
}

void TBevel::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    ClickOnRelease(*event);
}
