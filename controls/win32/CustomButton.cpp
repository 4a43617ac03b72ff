// SPDX-License-Identifier: MIT
#include "controls/CustomButton.h"

#include "controls/Form.h"
#include "controls/Look.h"
#include "controls/Scaling.h"
#include "controls/Win.h"

namespace {
// An active button's black frame is one pixel wide, in a margin of this
// width at 96 pixels per inch that scales with the form's density; the
// dotted focus rectangle stands FocusInset pixels inside that margin.
constexpr int ActiveMargin = 1;
constexpr int FocusInset = 3;
// Its dots: every other pixel, on the face's colour inverted.
constexpr TColour FocusDot{63, 63, 63};

void DrawFocusDots(HDC dc, RECT r)
{
    const COLORREF dot = ColourRef(FocusDot);
    for (int x = r.left; x < r.right; ++x) {
        if ((x - r.left) % 2 == 1) {
            SetPixelV(dc, x, r.top, dot);
            SetPixelV(dc, x, r.bottom - 1, dot);
        }
    }
    for (int y = r.top; y < r.bottom; ++y) {
        if ((y - r.top) % 2 == 1) {
            SetPixelV(dc, r.left, y, dot);
            SetPixelV(dc, r.right - 1, y, dot);
        }
    }
}
} // namespace

TCustomButton::TCustomButton(TForm &owner) : TControl(owner, true)
{
    CreateHandle(L"BUTTON", BS_OWNERDRAW);
}

void TCustomButton::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    Invalidate();
}

void TCustomButton::ShowCaption(const Text &caption)
{
    if (Handle())
        SetWindowTextW(Handle(), ToWide(caption).c_str());
    Invalidate();
}

void TCustomButton::Notified(unsigned code)
{
    if (code == BN_CLICKED)
        Click();
}

TControl::MessageResult TCustomButton::Message(unsigned message, MessageParam wParam,
                                               MessageData lParam)
{
    // An owner-drawn button makes the second press of a double click a
    // notification of its own; as a press it clicks again on release.
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    return TControl::Message(message, wParam, lParam);
}

void TCustomButton::DrawItem(const DRAWITEMSTRUCT &item)
{
    HDC dc = item.hDC;
    const int width = int(item.rcItem.right - item.rcItem.left);
    const int height = int(item.rcItem.bottom - item.rcItem.top);
    const bool pressed = item.itemState & ODS_SELECTED;
    Look::TRect r{0, 0, width, height};
    Look::FillRectangle(dc, r, ColourRef(Colours::ButtonFace));
    const int margin = ScaleEdge(ActiveMargin, Owner().PixelsPerInch());
    if (active_) {
        Look::DrawFrame3D(dc, r, ColourRef(Colours::DarkShadow), ColourRef(Colours::DarkShadow));
        r = {r.left + margin, r.top + margin, r.right - margin, r.bottom - margin};
    }
    if (pressed) {
        Look::DrawFrame3D(dc, r, ColourRef(Colours::ButtonShadow),
                          ColourRef(Colours::ButtonShadow));
    } else {
        Look::DrawFrame3D(dc, r, ColourRef(Colours::ButtonHighlight),
                          ColourRef(Colours::DarkShadow));
        Look::DrawFrame3D(dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
                          ColourRef(Colours::ButtonFace), ColourRef(Colours::ButtonShadow));
    }
    DrawFace(dc, width, height, pressed);
    if (item.itemState & ODS_FOCUS)
        DrawFocusDots(dc, {margin + FocusInset, margin + FocusInset, width - margin - FocusInset,
                           height - margin - FocusInset});
}

int TCustomButton::CaptionWidth(HDC dc) const
{
    const std::wstring caption = ToWide(Caption());
    const HGDIOBJ old = SelectObject(dc, Font());
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.data(), int(caption.size()), &size);
    SelectObject(dc, old);
    return int(size.cx);
}

void TCustomButton::DrawCaption(HDC dc, int left, int top, int height) const
{
    const std::wstring caption = ToWide(Caption());
    const HGDIOBJ old = SelectObject(dc, Font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourRef(Enabled() ? Colours::FontColor : Colours::GrayText));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    ExtTextOutW(dc, left, top + (height - int(metrics.tmHeight)) / 2, 0, nullptr, caption.data(),
                UINT(caption.size()), nullptr);
    SelectObject(dc, old);
}

void TCustomButton::DrawFace(HDC dc, int width, int height, bool pressed) const
{
    const int shift = pressed ? 1 : 0;
    DrawCaption(dc, shift + (width - CaptionWidth(dc)) / 2, shift, height);
}
