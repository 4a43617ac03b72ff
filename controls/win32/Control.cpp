// SPDX-License-Identifier: MIT
#include "controls/Control.h"

#include "controls/Form.h"
#include "controls/Win.h"

// Ties a control to its form and, where it has one, to a child window whose messages pass through
// the object. ControlProc finds the object in the window's user data and calls Message, which
// hands on to the class's own procedure through CallClass. Without a handle there is no window to
// update, so changes invalidate the control's area on the form instead. Positions are kept
// unscrolled; the form's scroll offset is subtracted only when a window is placed.
TControl::TControl(TForm &owner, bool canFocus) : owner_(owner), canFocus_(canFocus)
{
    owner_.InsertControl(*this);
}

// By now the derived part of the object is gone, so the window is detached before DestroyWindow
// sends its closing messages, which must not reach Message. The font is deleted last, when no
// window uses it.
TControl::~TControl()
{
    owner_.RemoveControl(*this);
    if (handle_) {
        // The class's own procedure sees the window's last messages.
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    } else {
        owner_.InvalidateControl(*this);
    }
    if (font_)
        DeleteObject(font_);
}

void TControl::CreateHandle(const wchar_t *className, unsigned long style)
{
    handle_ = CreateWindowExW(
        0, className, L"", WS_CHILD | (visible_ ? WS_VISIBLE : 0) | style, left_ - owner_.ScrollX(),
        top_ - owner_.ScrollY(), width_, height_, owner_.Handle(),
        reinterpret_cast<HMENU>(UINT_PTR(owner_.NextControlId())), ProgramModule(), nullptr);
    // On failure handle_ stays null, and the other methods then treat the control as one without a
    // window.
    if (!handle_)
        return;
    // The pointer is stored before the procedure is replaced, so ControlProc can find the object
    // from its first message. Messages sent during creation itself go to the class alone.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    classProc_ = reinterpret_cast<decltype(classProc_)>(SetWindowLongPtrW(
        handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TControl::ControlProc)));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
}

TControl::MessageResult __stdcall TControl::ControlProc(HWND window, unsigned message,
                                                        MessageParam wParam, MessageData lParam)
{
    auto *control = reinterpret_cast<TControl *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!control)
        return DefWindowProcW(window, message, wParam, lParam);
    // One reference in the handler keeps it in std::function's own room:
    // no allocation for each message.
    struct
    {
        TControl *control;
        unsigned message;
        MessageParam wParam;
        MessageData lParam;
        MessageResult result = 0;
        bool handled = false;
    } call{control, message, wParam, lParam};
    RunHandler([&call] {
        call.result = call.control->Message(call.message, call.wParam, call.lParam);
        // Set only once Message has returned; if its work was cut short, the class's procedure
        // gets the message instead.
        call.handled = true;
    });
    return call.handled ? call.result : control->CallClass(message, wParam, lParam);
}

TControl::MessageResult TControl::Message(unsigned message, MessageParam wParam, MessageData lParam)
{
    if (message == WM_SETFOCUS) {
        // The class takes the focus first, so the form is told when the window has already dealt
        // with it.
        const MessageResult result = CallClass(message, wParam, lParam);
        owner_.ControlFocused(*this);
        return result;
    }
    return CallClass(message, wParam, lParam);
}

TControl::MessageResult TControl::CallClass(unsigned message, MessageParam wParam,
                                            MessageData lParam)
{
    return CallWindowProcW(reinterpret_cast<WNDPROC>(classProc_), handle_, message, wParam, lParam);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Without a window, the old area must be invalidated before the fields change; Place then
    // invalidates the new one. Moving from left 10 to left 50 thus redraws both places.
    if (!handle_)
        owner_.InvalidateControl(*this);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Place();
    owner_.ControlBoundsChanged(*this);
}

// Applies the stored bounds at the form's current scroll offset, leaving stacking order and
// activation as they are.
void TControl::Place() const
{
    if (handle_)
        SetWindowPos(handle_, nullptr, left_ - owner_.ScrollX(), top_ - owner_.ScrollY(), width_,
                     height_, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        owner_.InvalidateControl(*this);
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // The form is told after the flag has changed but while the window is still showing.
    if (!visible)
        owner_.ControlUnavailable(*this);
    if (handle_)
        ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
    // The form draws what lies outside a window (an edit box's frame).
    owner_.InvalidateControl(*this);
    owner_.ControlBoundsChanged(*this);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        owner_.ControlUnavailable(*this);
    if (handle_)
        EnableWindow(handle_, enabled);
    // Runs after both the flag and the window have the new state, so an override sees them agree.
    EnabledChanged();
    Invalidate();
}

void TControl::SetFont(std::string_view name, int height)
{
    if (name == fontName_ && height == fontHeight_)
        return;
    fontName_ = name;
    fontHeight_ = height;
    // A negative height asks for the character height, without the internal
    // leading; FF_ROMAN lets the system's mapping find a serif face for
    // "Times New Roman" where it has no font of that name.
    HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             FF_ROMAN | VARIABLE_PITCH, ToWide(name).c_str());
    if (handle_)
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : Font()), TRUE);
    // WM_SETFONT does not copy the font, so the old one is deleted only after the window has been
    // given its successor.
    if (font_)
        DeleteObject(font_);
    font_ = font;
    FontChanged();
    Invalidate();
}

HFONT TControl::Font() const
{
    // Until SetFont has made a font this is a stock object, which is not the control's to delete;
    // hence only font_ is ever deleted.
    return font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void TControl::Invalidate() const
{
    if (handle_)
        InvalidateRect(handle_, nullptr, TRUE);
    else
        owner_.InvalidateControl(*this);
}
