// SPDX-License-Identifier: MIT
#include "controls/Bevel.h"

#include "controls/Look.h"
#include "controls/Win.h"

// Draws a bevel as one-pixel lines in two colours whose order the style decides: highlight first
// when raised, shadow first otherwise. The setters only store their value and invalidate; Paint
// reads both fields when the control is next drawn.
TBevel::TBevel(TForm &owner) : TControl(owner, false) {}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    style_ = style;
    Invalidate();
}

void TBevel::Paint(HDC dc, int x, int y) const
{
    const bool raised = style_ == TBevelStyle::Raised;
    const COLORREF first = ColourRef(raised ? Colours::ButtonHighlight : Colours::ButtonShadow);
    const COLORREF second = ColourRef(raised ? Colours::ButtonShadow : Colours::ButtonHighlight);
    const Look::TRect outer{x, y, x + Width(), y + Height()};
    if (shape_ == TBevelShape::Frame) {
        Look::DrawFrame3D(dc, outer, first, second);
        // The inner frame swaps the colours, so the pair reads as a ridge or a groove.
        Look::DrawFrame3D(dc, {outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1},
                          second, first);
        return;
    }
    // A shape other than Frame comes out as a two-pixel vertical line at the left edge.
    Look::FillRectangle(dc, {x, y, x + 1, outer.bottom}, first);
    if (Width() > 1)
        Look::FillRectangle(dc, {x + 1, y, x + 2, outer.bottom}, second);
}
