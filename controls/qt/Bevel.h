// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/BevelLook.h"

#include <QWidget>

class QPainter;

// A bevel: lines in the button-highlight and button-shadow colours, with no
// fill, in a shape and style of BevelLook.h.
class TBevel : public QWidget, public TControl
{
public:
    explicit TBevel(TForm &owner);

    void SetShape(TBevelShape shape);
    void SetStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawFrame(QPainter &painter, const QColor &first, const QColor &second) const;
    void drawLeftLine(QPainter &painter, const QColor &first, const QColor &second) const;

    TBevelShape shape_ = TBevelShape::Frame;
    TBevelStyle style_ = TBevelStyle::Lowered;
};
