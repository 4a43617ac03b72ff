// SPDX-License-Identifier: MIT
#include "controls/Look.h"

#include "controls/Win.h"

namespace Look {

void UseFaceByDefault(std::string_view, int) {}

void FillRectangle(HDC dc, TRect r, unsigned long colour)
{
    const RECT rect{r.left, r.top, r.right, r.bottom};
    const COLORREF old = SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

void DrawFrame3D(HDC dc, TRect r, unsigned long topLeft, unsigned long bottomRight)
{
    FillRectangle(dc, {r.left, r.top, r.right, r.top + 1}, topLeft);
    FillRectangle(dc, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
    FillRectangle(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillRectangle(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

} // namespace Look
