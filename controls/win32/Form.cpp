// SPDX-License-Identifier: MIT
#include "controls/Form.h"

#include "controls/Picture.h"
#include "controls/Scaling.h"
#include "controls/Win.h"
#include "controls/core/FocusRules.h"
#include "controls/core/Keys.h"

#include <algorithm>

namespace {
constexpr wchar_t FormClass[] = L"NumgenForm";
// How far one step of a scroll bar's arrow moves the client area.
constexpr int ScrollLine = 8;

// The live forms, which FormKeyMessage asks for the window of a key.
std::vector<TForm *> &Forms()
{
    static std::vector<TForm *> forms;
    return forms;
}

HBRUSH BackgroundBrush()
{
    static const HBRUSH brush = CreateSolidBrush(ColourRef(Colours::FormBackground));
    return brush;
}

void RegisterFormClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSEXW type{};
        type.cbSize = sizeof type;
        type.lpfnWndProc = procedure;
        type.hInstance = ProgramModule();
        type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
        type.hbrBackground = BackgroundBrush();
        type.lpszClassName = FormClass;
        return RegisterClassExW(&type) != 0;
    }();
    (void)registered;
}

TFormKey FormKey(unsigned key)
{
    switch (key) {
    case VK_TAB:
        return TFormKey::Tab;
    case VK_RETURN:
        return TFormKey::Enter;
    case VK_ESCAPE:
        return TFormKey::Escape;
    case VK_LEFT:
        return TFormKey::Left;
    case VK_UP:
        return TFormKey::Up;
    case VK_RIGHT:
        return TFormKey::Right;
    case VK_DOWN:
        return TFormKey::Down;
    default:
        return TFormKey::Other;
    }
}

bool KeyHeld(int key)
{
    return GetKeyState(key) < 0;
}
} // namespace

TForm::TForm(TFormOwner *owner)
{
    RegisterFormClass(reinterpret_cast<WNDPROC>(&TForm::FormProc));
    CreateWindowExW(0, FormClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, ProgramModule(),
                    this);
    Forms().push_back(this);
}

TForm::~TForm()
{
    std::erase(Forms(), this);
    destroying_ = true;
    focused_ = nullptr;
    // The form owns its controls; each leaves the list as it goes.
    while (!controls_.empty())
        delete controls_.back();
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

TControl::MessageResult __stdcall TForm::FormProc(HWND window, unsigned message,
                                                  TControl::MessageParam wParam,
                                                  TControl::MessageData lParam)
{
    if (message == WM_NCCREATE) {
        auto *form =
            static_cast<TForm *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<TForm *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    // One reference in the handler keeps it in std::function's own room:
    // no allocation for each message.
    struct
    {
        TForm *form;
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
        TControl::MessageResult result = 0;
        bool handled = false;
    } call{form, message, wParam, lParam};
    RunHandler([&call] {
        call.result = call.form->Message(call.message, call.wParam, call.lParam);
        call.handled = true;
    });
    return call.handled ? call.result : DefWindowProcW(window, message, wParam, lParam);
}

TControl::MessageResult TForm::Message(unsigned message, TControl::MessageParam wParam,
                                       TControl::MessageData lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_COMMAND:
        if (TControl *control = FindControl(reinterpret_cast<HWND>(lParam)))
            control->Notified(HIWORD(wParam));
        return 0;
    case WM_DRAWITEM: {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (TControl *control = FindControl(item.hwndItem)) {
            control->DrawItem(item);
            return TRUE;
        }
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (TControl *control = FindControl(reinterpret_cast<HWND>(lParam))) {
            if (const TControl::MessageResult brush =
                    control->ControlColour(reinterpret_cast<HDC>(wParam)))
                return brush;
        }
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        Scrolled(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // Over the window or from a control in it: the vertical bar, or the
        // horizontal one when only that shows.
        if (const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
            style & (WS_VSCROLL | WS_HSCROLL)) {
            UINT lines = 3;
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            const int steps =
                GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * int(std::min(lines, 100u));
            for (int step = 0; step < (steps < 0 ? -steps : steps); ++step)
                Scrolled(style & WS_VSCROLL ? SB_VERT : SB_HORZ,
                         steps < 0 ? SB_LINEDOWN : SB_LINEUP);
        }
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED && !updatingScroll_ && !sizing_) {
            // The user (or the system) gave the window another size: the
            // client area is the program's outer size less its frame.
            const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
            clientWidth_ =
                LOWORD(lParam) + (style & WS_VSCROLL ? GetSystemMetrics(SM_CXVSCROLL) : 0);
            clientHeight_ =
                HIWORD(lParam) + (style & WS_HSCROLL ? GetSystemMetrics(SM_CYHSCROLL) : 0);
        }
        if (wParam != SIZE_MINIMIZED && loaded_)
            UpdateScrollRange();
        break;
    case WM_ACTIVATE:
        // The system gives the focus to the window itself; the form gives it
        // back to the control that had it, as after a box has closed.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            if (focused_ && focused_->Handle())
                SetFocus(focused_->Handle());
            else
                SelectFirst();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (focused_ && focused_->Handle())
            SetFocus(focused_->Handle());
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && minimise_) {
            minimise_();
            return 0;
        }
        break;
    case WM_CLOSE:
        closed_ = true;
        if (OnClose)
            OnClose();
        return 0;
    case WM_LBUTTONUP:
        Clicked(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_NCDESTROY:
        handle_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TForm::SetCaption(std::string_view caption)
{
    if (caption != Caption())
        SetWindowTextW(handle_, ToWide(caption).c_str());
}

std::string TForm::Caption() const
{
    const int length = GetWindowTextLengthW(handle_);
    std::wstring title(std::size_t(length) + 1, L'\0');
    title.resize(std::size_t(std::max(0, GetWindowTextW(handle_, title.data(), length + 1))));
    return FromWide(title);
}

void TForm::LoadIcon(Pictures::Picture icon)
{
    const auto set = [&](WPARAM which, int size) {
        if (HICON picture = LoadPictureIcon(icon, size))
            SendMessageW(handle_, WM_SETICON, which, reinterpret_cast<LPARAM>(picture));
    };
    set(ICON_BIG, GetSystemMetrics(SM_CXICON));
    set(ICON_SMALL, GetSystemMetrics(SM_CXSMICON));
}

void TForm::SetBounds(int left, int top, int outerWidth, int outerHeight)
{
    left_ = left;
    top_ = top;
    clientWidth_ = std::max(0, outerWidth - FrameWidth);
    clientHeight_ = std::max(0, outerHeight - FrameHeight);
    ApplyBounds(true);
}

int TForm::Left() const
{
    RECT window;
    return IsWindowVisible(handle_) && GetWindowRect(handle_, &window) ? int(window.left) : left_;
}

int TForm::Top() const
{
    RECT window;
    return IsWindowVisible(handle_) && GetWindowRect(handle_, &window) ? int(window.top) : top_;
}

void TForm::SetWidth(int outerWidth)
{
    clientWidth_ = std::max(0, outerWidth - FrameWidth);
    ApplyBounds(false);
}

void TForm::SetDesignWidth(int outerWidth)
{
    SetWidth(ScaleExtent(left_, outerWidth, pixelsPerInch_));
}

void TForm::SetHeight(int outerHeight)
{
    clientHeight_ = std::max(0, outerHeight - FrameHeight);
    ApplyBounds(false);
}

void TForm::ApplyBounds(bool move)
{
    if (!handle_ || IsIconic(handle_))
        return;
    // The frame is whatever the system draws round the client area now (its
    // scroll bars aside): the window is that much larger than the client area.
    RECT window, client;
    GetWindowRect(handle_, &window);
    GetClientRect(handle_, &client);
    const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    const int bars[2] = {style & WS_VSCROLL ? GetSystemMetrics(SM_CXVSCROLL) : 0,
                         style & WS_HSCROLL ? GetSystemMetrics(SM_CYHSCROLL) : 0};
    const int frameWidth = int(window.right - window.left) - int(client.right) - bars[0];
    const int frameHeight = int(window.bottom - window.top) - int(client.bottom) - bars[1];
    sizing_ = true;
    SetWindowPos(handle_, nullptr, left_, top_, clientWidth_ + frameWidth,
                 clientHeight_ + frameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (move ? 0 : SWP_NOMOVE));
    sizing_ = false;
    if (loaded_)
        UpdateScrollRange();
}

void TForm::Show()
{
    Loaded();
    if (!IsWindowVisible(handle_))
        ApplyBounds(true);
    ShowWindow(handle_, SW_SHOWNORMAL);
    // The first ShowWindow of a process may take the show command it was
    // started with instead; the second is as asked.
    if (IsIconic(handle_) || IsZoomed(handle_) || !IsWindowVisible(handle_))
        ShowWindow(handle_, SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    SetActiveWindow(handle_);
    if (!focused_)
        SelectFirst();
    else if (focused_->Handle())
        SetFocus(focused_->Handle());
    UpdateWindow(handle_);
}

void TForm::FocusControl(TControl &control)
{
    if (control.CanFocus() && control.Visible() && control.Enabled())
        Focus(control, true);
}

void TForm::Announce(std::string_view) {}

std::vector<TControl *> TForm::TabList() const
{
    return FocusRules::TabList(controls_);
}

int TForm::ScrollRangeWidth() const
{
    return FocusRules::ScrollRange(controls_).width;
}

int TForm::ScrollRangeHeight() const
{
    return FocusRules::ScrollRange(controls_).height;
}

void TForm::Loaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    const int density = DisplayDensity();
    if (density != DesignDensity)
        Scale(density);
    pixelsPerInch_ = density;
    for (TControl *control : controls_)
        control->Loaded();
    UpdateScrollRange();
    UpdateActiveButtons();
    InvalidateRect(handle_, nullptr, TRUE);
}

void TForm::Scale(int density)
{
    for (TControl *control : controls_)
        ScaleControl(*control, density);
    SetBounds(left_, top_, ScaleExtent(left_, Width(), density),
              ScaleExtent(top_, Height(), density));
}

void TForm::InsertControl(TControl &control)
{
    controls_.push_back(&control);
}

void TForm::RemoveControl(TControl &control)
{
    std::erase(controls_, &control);
    if (focused_ == &control)
        focused_ = nullptr;
}

void TForm::ControlBoundsChanged(TControl &)
{
    if (destroying_ || !loaded_)
        return;
    UpdateScrollRange();
}

void TForm::InvalidateControl(const TControl &control)
{
    if (destroying_ || !handle_)
        return;
    // One pixel more on each side: an edit box's sunken frame lies there.
    const RECT bounds{control.Left() - scrollX_ - 1, control.Top() - scrollY_ - 1,
                      control.Left() + control.Width() - scrollX_ + 1,
                      control.Top() + control.Height() - scrollY_ + 1};
    InvalidateRect(handle_, &bounds, TRUE);
}

void TForm::ControlUnavailable(TControl &control)
{
    if (destroying_ || focused_ != &control)
        return;
    // The form decides where the focus goes before the system would: the
    // next control after this one in tab order that can take it.
    if (TControl *next = FocusRules::Next(TabList(), &control, true); next && next != &control) {
        Focus(*next, false);
        return;
    }
    focused_ = nullptr;
    if (GetFocus() == control.Handle())
        SetFocus(handle_);
    UpdateActiveButtons();
}

TControl *TForm::FindControl(const HWND__ *window) const
{
    if (!window)
        return nullptr;
    const auto at = std::find_if(controls_.begin(), controls_.end(),
                                 [window](const TControl *c) { return c->Handle() == window; });
    return at == controls_.end() ? nullptr : *at;
}

void TForm::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle_, &paint);
    for (const TControl *control : controls_) {
        if (!control->Visible())
            continue;
        const int x = control->Left() - scrollX_;
        const int y = control->Top() - scrollY_;
        control->Paint(dc, x, y);
        control->DrawOutside(dc, x, y);
    }
    EndPaint(handle_, &paint);
}

void TForm::UpdateScrollRange()
{
    if (updatingScroll_ || !handle_ || IsIconic(handle_))
        return;
    updatingScroll_ = true;
    const FocusRules::TExtent range = FocusRules::ScrollRange(controls_);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // A bar that shows takes room from the other direction.
    bool horizontal = range.width > clientWidth_;
    const bool vertical = range.height > clientHeight_ - (horizontal ? barHeight : 0);
    if (vertical && !horizontal)
        horizontal = range.width > clientWidth_ - barWidth;
    const int viewWidth = clientWidth_ - (vertical ? barWidth : 0);
    const int viewHeight = clientHeight_ - (horizontal ? barHeight : 0);
    const auto setBar = [&](int bar, bool shown, int extent, int view, int position) {
        ShowScrollBar(handle_, bar, shown);
        if (!shown)
            return;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = extent - 1;
        info.nPage = UINT(std::max(0, view));
        info.nPos = position;
        SetScrollInfo(handle_, bar, &info, TRUE);
    };
    const int x = horizontal ? std::clamp(scrollX_, 0, std::max(0, range.width - viewWidth)) : 0;
    const int y = vertical ? std::clamp(scrollY_, 0, std::max(0, range.height - viewHeight)) : 0;
    sizing_ = true;
    setBar(SB_HORZ, horizontal, range.width, viewWidth, x);
    setBar(SB_VERT, vertical, range.height, viewHeight, y);
    sizing_ = false;
    updatingScroll_ = false;
    ScrollTo(x, y);
}

void TForm::ScrollTo(int x, int y)
{
    if (x == scrollX_ && y == scrollY_)
        return;
    scrollX_ = x;
    scrollY_ = y;
    SetScrollPos(handle_, SB_HORZ, x, TRUE);
    SetScrollPos(handle_, SB_VERT, y, TRUE);
    for (const TControl *control : controls_)
        control->Place();
    InvalidateRect(handle_, nullptr, TRUE);
}

void TForm::Scrolled(int bar, unsigned request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(handle_, bar, &info))
        return;
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= ScrollLine;
        break;
    case SB_LINEDOWN:
        position += ScrollLine;
        break;
    case SB_PAGEUP:
        position -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += int(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    position = std::clamp(position, 0, std::max(0, info.nMax + 1 - int(info.nPage)));
    if (bar == SB_HORZ)
        ScrollTo(position, scrollY_);
    else
        ScrollTo(scrollX_, position);
}

void TForm::SelectNext(TControl *from, bool forward, bool byKeyboard)
{
    if (TControl *next = FocusRules::Next(TabList(), from, forward))
        Focus(*next, byKeyboard);
}

void TForm::SelectFirst()
{
    SelectNext(nullptr, true, false);
}

void TForm::Focus(TControl &control, bool byKeyboard)
{
    focused_ = &control;
    // An inactive window only remembers where its focus goes: SetFocus would
    // activate it, over a box that shows.
    if (control.Handle() && GetActiveWindow() == handle_ && GetFocus() != control.Handle())
        SetFocus(control.Handle());
    ControlFocused(control);
    if (byKeyboard)
        control.FocusedByKeyboard();
}

void TForm::ControlFocused(TControl &control)
{
    focused_ = &control;
    UpdateActiveButtons();
    ScrollInView(control);
}

void TForm::ScrollInView(const TControl &control)
{
    RECT client;
    if (!GetClientRect(handle_, &client))
        return;
    ScrollTo(FocusRules::ScrollToShow(scrollX_, control.Left(),
                                      control.Left() + control.Width() - 1, int(client.right)),
             FocusRules::ScrollToShow(scrollY_, control.Top(), control.Top() + control.Height() - 1,
                                      int(client.bottom)));
}

void TForm::UpdateActiveButtons()
{
    FocusRules::UpdateActiveButtons(controls_, focused_);
}

void TForm::ClickActiveButton()
{
    if (TControl *button = FocusRules::ButtonForEnter(controls_))
        button->Press();
}

void TForm::Clicked(int x, int y)
{
    // A control that the form draws is clicked where it lies on top.
    for (auto at = controls_.rbegin(); at != controls_.rend(); ++at) {
        const TControl &c = **at;
        const int left = c.Left() - scrollX_, top = c.Top() - scrollY_;
        if (!c.Handle() && c.Visible() && x >= left && x < left + c.Width() && y >= top &&
            y < top + c.Height()) {
            c.Click();
            return;
        }
    }
}

bool TForm::KeyDown(TControl &control, unsigned key, bool systemKey)
{
    const TFormKey formKey = FormKey(key);
    // With Alt the keys are the system's (Alt+Tab, Alt+F4), except Enter.
    if (formKey == TFormKey::Other || (systemKey && formKey != TFormKey::Enter))
        return false;
    const TKeyShift shift{KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL), systemKey || KeyHeld(VK_MENU)};
    switch (FormKeyAction(formKey, shift, control.KeepsArrowKeys())) {
    case TKeyAction::PassOn:
        return false;
    case TKeyAction::UseUp:
        return true;
    case TKeyAction::FocusNext:
        SelectNext(&control, true, true);
        return true;
    case TKeyAction::FocusPrevious:
        SelectNext(&control, false, true);
        return true;
    case TKeyAction::PressEnterButton:
        ClickActiveButton();
        return true;
    }
    return false;
}

bool FormKeyMessage(const MSG &message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    for (TForm *form : Forms()) {
        if (TControl *control = form->FindControl(message.hwnd)) {
            bool used = false;
            RunHandler([&] {
                used = form->KeyDown(*control, unsigned(message.wParam),
                                     message.message == WM_SYSKEYDOWN);
            });
            return used;
        }
    }
    return false;
}
