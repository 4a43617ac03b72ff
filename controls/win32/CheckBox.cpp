// SPDX-License-Identifier: MIT
#include "controls/CheckBox.h"

#include "controls/Form.h"
#include "controls/Look.h"
#include "controls/Scaling.h"
#include "controls/Win.h"

#include <algorithm>

namespace {
// The box's side and the gap between the box and the caption, at 96 pixels
// per inch; they scale with the form's density, the box's lines stay one
// pixel wide.
constexpr int BoxSide = 13;
constexpr int CaptionGap = 4;
// The check mark, in the pixels of the box's white square at 96 pixels per
// inch (MarkSide wide): a stroke MarkThickness pixels high that falls from
// column MarkLeft to its lowest column MarkBottom, whose top is at row
// MarkBottomTop, then rises to column MarkRight; its left end is cut off
// above row MarkCut. A larger square scales the places; the stroke thickens
// by a pixel for every MarkThickening pixels the square grows.
constexpr int MarkSide = 9;
constexpr int MarkLeft = 1;
constexpr int MarkBottom = 4;
constexpr int MarkRight = 8;
constexpr int MarkBottomTop = 6;
constexpr int MarkCut = 4;
constexpr int MarkThickness = 3;
constexpr int MarkThickening = 6;
constexpr TColour FocusDot{0, 0, 0};

void DrawCheckMark(HDC dc, int left, int top, int side)
{
    const auto scale = [side](int at) { return MulDivRound(at, side, MarkSide); };
    const int bottom = scale(MarkBottom), bottomTop = scale(MarkBottomTop), cut = scale(MarkCut);
    const int thickness = MarkThickness + (side - MarkSide) / MarkThickening;
    for (int x = scale(MarkLeft); x <= scale(MarkRight); ++x) {
        const int strokeTop = bottomTop - (x < bottom ? bottom - x : x - bottom);
        const int first = x < bottom ? std::max(strokeTop, cut) : strokeTop;
        Look::FillRectangle(dc, {left + x, top + first, left + x + 1, top + strokeTop + thickness},
                            ColourRef(Colours::DarkShadow));
    }
}

HBRUSH FaceBrush()
{
    static const HBRUSH brush = CreateSolidBrush(ColourRef(Colours::FormBackground));
    return brush;
}
} // namespace

TCheckBox::TCheckBox(TForm &owner) : TControl(owner, true)
{
    CreateHandle(L"BUTTON", BS_AUTOCHECKBOX);
}

bool TCheckBox::Checked() const
{
    return Handle() && SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::ShowCaption(const Text &caption)
{
    if (Handle())
        SetWindowTextW(Handle(), ToWide(caption).c_str());
}

void TCheckBox::Notified(unsigned code)
{
    if (code == BN_CLICKED)
        Click();
}

TControl::MessageResult TCheckBox::ControlColour(HDC dc)
{
    SetTextColor(dc, ColourRef(Colours::FontColor));
    SetBkColor(dc, ColourRef(Colours::FormBackground));
    return reinterpret_cast<MessageResult>(FaceBrush());
}

TControl::MessageResult TCheckBox::Message(unsigned message, MessageParam wParam,
                                           MessageData lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        PaintFace(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP: {
        // The class draws its own face at once on these; the program's
        // face goes over it.
        const MessageResult result = TControl::Message(message, wParam, lParam);
        if (Handle()) {
            HDC dc = GetDC(Handle());
            PaintFace(dc);
            ReleaseDC(Handle(), dc);
        }
        return result;
    }
    default:
        return TControl::Message(message, wParam, lParam);
    }
}

void TCheckBox::PaintFace(HDC dc) const
{
    const int width = Width(), height = Height();
    const int density = Owner().PixelsPerInch();
    const int side = ScaleEdge(BoxSide, density);
    const int inside = side - 4;
    Look::FillRectangle(dc, {0, 0, width, height}, ColourRef(Colours::FormBackground));
    const int top = (height - side) / 2;
    const Look::TRect box{0, top, side, top + side};
    Look::DrawFrame3D(dc, box, ColourRef(Colours::ButtonShadow),
                      ColourRef(Colours::ButtonHighlight));
    Look::DrawFrame3D(dc, {1, top + 1, side - 1, top + side - 1}, ColourRef(Colours::DarkShadow),
                      ColourRef(Colours::ButtonFace));
    const LRESULT state = SendMessageW(Handle(), BM_GETSTATE, 0, 0);
    // Pressed, the box is grey until the button is let go.
    Look::FillRectangle(dc, {2, top + 2, side - 2, top + side - 2},
                        ColourRef(state & BST_PUSHED ? Colours::ButtonFace : Colours::WindowColor));
    if (state & BST_CHECKED) {
        DrawCheckMark(dc, 2, top + 2, inside);
    }

    const HGDIOBJ old = SelectObject(dc, Font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring caption = ToWide(Caption());
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.data(), int(caption.size()), &size);
    const int left = side + ScaleEdge(CaptionGap, density);
    const int textTop = (height - int(metrics.tmHeight)) / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourRef(Enabled() ? Colours::FontColor : Colours::GrayText));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    ExtTextOutW(dc, left, textTop, 0, nullptr, caption.data(), UINT(caption.size()), nullptr);
    SelectObject(dc, old);
    if (GetFocus() == Handle()) {
        // A dotted frame round the caption, one pixel out.
        const RECT r{left - 1, textTop - 1, left + int(size.cx) + 1,
                     textTop + int(metrics.tmHeight) + 1};
        for (int x = r.left; x < r.right; x += 2) {
            SetPixelV(dc, x, r.top, ColourRef(FocusDot));
            SetPixelV(dc, x, r.bottom - 1, ColourRef(FocusDot));
        }
        for (int y = r.top; y < r.bottom; y += 2) {
            SetPixelV(dc, r.left, y, ColourRef(FocusDot));
            SetPixelV(dc, r.right - 1, y, ColourRef(FocusDot));
        }
    }
}
