// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

struct HDC__;

namespace Look {
// Each control takes its own font when it is made; nothing else on the
// window shows text, so the face has no default to become.
void UseFaceByDefault(std::string_view name, int height);

// A 3-D edge one pixel wide round the rectangle: the top and left lines in
// one colour, then the bottom and right lines in the other (classic colours,
// Colours.h), which cover the corners they share with the first.
struct TRect
{
    int left, top, right, bottom; // right and bottom exclusive
};
void DrawFrame3D(HDC__ *dc, TRect r, unsigned long topLeft, unsigned long bottomRight);
void FillRectangle(HDC__ *dc, TRect r, unsigned long colour);
} // namespace Look
