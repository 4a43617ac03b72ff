// SPDX-License-Identifier: MIT
#include "controls/Edit.h"

#include "controls/Look.h"
#include "controls/Win.h"

namespace {
// The box takes as much text as the user types, as far as the system's
// single-line edit goes without a limit of the program's own.
constexpr WPARAM LengthLimit = 32767;
// Between the border and the text.
constexpr int TextMargin = 1;

HBRUSH WindowBrush()
{
    static const HBRUSH brush = CreateSolidBrush(ColourRef(Colours::WindowColor));
    return brush;
}
} // namespace

TEdit::TEdit(TForm &owner) : TControl(owner, true)
{
    CreateHandle(L"EDIT", ES_LEFT | ES_AUTOHSCROLL);
    if (!Handle())
        return;
    // The border is drawn by the box itself, in the fixed colour: the
    // frame's recalculation lays the text inside it.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageW(Handle(), EM_SETLIMITTEXT, LengthLimit, 0);
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(TextMargin, TextMargin));
}

Text TEdit::Text() const
{
    const int length = GetWindowTextLengthW(Handle());
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(std::max(0, GetWindowTextW(Handle(), text.data(), length + 1))));
    ::Text converted = FromWide(text);
    if (converted.size() > MaxTextLength)
        converted.resize(MaxTextLength);
    return converted;
}

void TEdit::SetText(std::string_view text)
{
    const std::wstring wide = ToWide(text);
    const int length = GetWindowTextLengthW(Handle());
    std::wstring now(std::size_t(length) + 1, L'\0');
    now.resize(std::size_t(std::max(0, GetWindowTextW(Handle(), now.data(), length + 1))));
    if (wide != now)
        SetWindowTextW(Handle(), wide.c_str());
}

void TEdit::FocusedByKeyboard()
{
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TEdit::DrawOutside(HDC dc, int x, int y) const
{
    Look::DrawFrame3D(dc, {x - 1, y - 1, x + Width() + 1, y + Height() + 1},
                      ColourRef(Colours::ButtonShadow), ColourRef(Colours::ButtonHighlight));
}

TControl::MessageResult TEdit::ControlColour(HDC dc)
{
    // A disabled box asks for the colours of a static text; both are white.
    SetTextColor(dc, ColourRef(Enabled() ? Colours::FontColor : Colours::GrayText));
    SetBkColor(dc, ColourRef(Colours::WindowColor));
    return reinterpret_cast<MessageResult>(WindowBrush());
}

TControl::MessageResult TEdit::Message(unsigned message, MessageParam wParam, MessageData lParam)
{
    switch (message) {
    case WM_NCCALCSIZE: {
        const MessageResult result = CallClass(message, wParam, lParam);
        RECT &client = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0]
                              : *reinterpret_cast<RECT *>(lParam);
        InflateRect(&client, -1, -1);
        return result;
    }
    case WM_NCPAINT: {
        HDC dc = GetWindowDC(Handle());
        Look::DrawFrame3D(dc, {0, 0, Width(), Height()}, ColourRef(Colours::WindowFrame),
                          ColourRef(Colours::WindowFrame));
        ReleaseDC(Handle(), dc);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // A single-line box has nothing to scroll; the form does.
        return SendMessageW(GetParent(Handle()), message, wParam, lParam);
    default:
        return TControl::Message(message, wParam, lParam);
    }
}
