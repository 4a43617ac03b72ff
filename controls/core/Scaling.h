// SPDX-License-Identifier: MIT
#pragma once

// The layout is stored for a display of 96 pixels per inch. On another
// density a form scales itself once, while it is created.
inline constexpr int DesignDensity = 96;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c);

// An edge (left, top, right or bottom) at the display's density.
int ScaleEdge(int edge, int density);

// The length from start to start + length once both edges are scaled: how a
// width or height scales with the place it starts at.
int ScaleExtent(int start, int length, int density);

// A font's character height at the display's density, rescaled through its
// size in points: the points it has at the display, times density / 96.
int ScaleFontHeight(int height, int density);

// Scales a control once, as a form does while it is made: the control takes
// the rectangle between its scaled edges, and a font of its own the height
// rescaled through its size in points. Control is the layer's control base,
// which answers Left, Top, Width, Height, FontName and FontHeight and takes
// SetBounds and SetFont.
template <class Control> void ScaleControl(Control &control, int density)
{
    const int left = ScaleEdge(control.Left(), density);
    const int top = ScaleEdge(control.Top(), density);
    const int right = ScaleEdge(control.Left() + control.Width(), density);
    const int bottom = ScaleEdge(control.Top() + control.Height(), density);
    control.SetBounds(left, top, right - left, bottom - top);
    if (control.FontHeight() > 0)
        control.SetFont(control.FontName(), ScaleFontHeight(control.FontHeight(), density));
}
