// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"

#include <QWidget>

class QPainter;

// Lines in the button-highlight and button-shadow colours, with no fill.
enum class TBevelShape
{
    Frame,
    LeftLine
};
enum class TBevelStyle
{
    Lowered,
    Raised
};

// A bevel. A raised frame is a ridge round the rectangle: on the top and left
// a highlight line outside a shadow line, on the bottom and right a shadow
// line outside a highlight line (lowered swaps the colours). A left line is a
// highlight line at the left edge with a shadow line right of it, which a
// bevel one pixel wide does not show.
class TBevel : public QWidget, public TControl
{
public:
    explicit TBevel(TForm &owner);

    void SetShape(TBevelShape shape);
    TBevelShape Shape() const { return shape_; }
    void SetStyle(TBevelStyle style);
    TBevelStyle Style() const { return style_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawFrame(QPainter &painter, const QColor &first, const QColor &second) const;
    void drawLeftLine(QPainter &painter, const QColor &first, const QColor &second) const;

    TBevelShape shape_ = TBevelShape::Frame;
    TBevelStyle style_ = TBevelStyle::Lowered;
};
