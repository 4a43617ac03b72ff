// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "resources/Pictures.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HDC__;
struct HWND__;
struct tagMSG;

// What a form is owned by: the application's own window, which gives the
// task its label and icon.
using TFormOwner = HWND__;

// The base of a top-level window of the program.
//
// Frame convention: the program speaks of the window's outer rectangle as it
// would be with a sizing border 4 pixels wide and a caption bar 20 pixels
// high, so the frame takes FrameWidth x FrameHeight (8 x 27) pixels: an outer
// size of 344 x 156 is a client area of 336 x 129. The client area gets
// exactly that size; the window's real frame is whatever the system draws
// round it, and Width() and Height() add the program's frame back. Left()
// and Top() are the outer top-left corner, where the system's frame starts.
//
// The client area scrolls: while it is narrower or lower than the scroll
// range (the largest right and bottom edges of the controls, visible or not)
// a scroll bar shows, and a control that takes the focus is scrolled into
// view.
//
// The form keeps the rules of the keyboard and the focus itself (Tab,
// arrows, Enter, active buttons, where the focus goes when the focused
// control is hidden or disabled: FormKeyMessage) and scales its layout once,
// in Loaded(), when the display is not 96 pixels per inch.
class TForm
{
public:
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 27;

    explicit TForm(TFormOwner *owner = nullptr);
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;
    virtual ~TForm();

    HWND__ *Handle() const { return handle_; }

    void SetCaption(std::string_view caption);
    std::string Caption() const;
    void LoadIcon(Pictures::Picture icon);

    // The stored place and outer size; Loaded() scales the size.
    void SetBounds(int left, int top, int outerWidth, int outerHeight);
    int Left() const;
    int Top() const;
    // Sets the outer width; the position and the height stay.
    void SetWidth(int outerWidth);
    // The same for an outer width in pixels at 96 pixels per inch, scaled to
    // the layout's density as the window's own width was.
    void SetDesignWidth(int outerWidth);
    int Width() const { return clientWidth_ + FrameWidth; }
    void SetHeight(int outerHeight);
    int Height() const { return clientHeight_ + FrameHeight; }

    // Shows the window in its normal state at its stored place, activated,
    // with the focus on the first control of the tab order that can take it.
    void Show();
    // A close request (the frame, Alt+F4, the task list) runs OnClose; the
    // window stays until it is destroyed with the form.
    std::function<void()> OnClose;
    bool IsClosed() const { return closed_; }
    // Minimising runs this in place of the system's minimise when it is set.
    void SetMinimiseHandler(std::function<void()> handler) { minimise_ = std::move(handler); }

    // The control that has (or, in an inactive window, will get) the focus.
    TControl *ActiveControl() const { return focused_; }
    // Gives the focus to a control, as the keyboard does.
    void FocusControl(TControl &control);

    // Tells a screen reader a text (code page 1251) that the window has just
    // shown away from the focus. Nothing on this system carries it yet.
    void Announce(std::string_view text);

    // The controls in creation order, and the focusable ones in tab order.
    const std::vector<TControl *> &Controls() const { return controls_; }
    std::vector<TControl *> TabList() const;

    // The largest right and bottom edges of all controls.
    int ScrollRangeWidth() const;
    int ScrollRangeHeight() const;
    // How far the client area is scrolled.
    int ScrollX() const { return scrollX_; }
    int ScrollY() const { return scrollY_; }

    // The density the layout was scaled to (96 until Loaded()).
    int PixelsPerInch() const { return pixelsPerInch_; }
    // Until Loaded() the form is being built: the labels leave sizing
    // themselves and the form its scroll range to Loaded().
    bool Loading() const { return !loaded_; }

    // The form's own use of a key pressed in one of its controls: Tab,
    // arrows, Enter, Esc. Returns true when the key is used up.
    bool KeyDown(TControl &control, unsigned key, bool systemKey);

protected:
    // A derived form calls this at the end of its constructor, once it has
    // created its controls; Show() calls it otherwise. Runs once.
    void Loaded();

private:
    friend class TControl;
    friend bool FormKeyMessage(const tagMSG &message);
    static TControl::MessageResult __stdcall FormProc(HWND__ *window, unsigned message,
                                                      TControl::MessageParam wParam,
                                                      TControl::MessageData lParam);
    TControl::MessageResult Message(unsigned message, TControl::MessageParam wParam,
                                    TControl::MessageData lParam);
    void InsertControl(TControl &control);
    void RemoveControl(TControl &control);
    void ControlBoundsChanged(TControl &control);
    void ControlUnavailable(TControl &control);
    void ControlFocused(TControl &control);
    void InvalidateControl(const TControl &control);
    TControl *FindControl(const HWND__ *window) const;
    unsigned NextControlId() { return ++lastId_; }

    void Paint();
    void Scale(int density);
    void ApplyBounds(bool move);
    void UpdateScrollRange();
    void ScrollTo(int x, int y);
    void Scrolled(int bar, unsigned request);
    void SelectNext(TControl *from, bool forward, bool byKeyboard);
    void SelectFirst();
    void Focus(TControl &control, bool byKeyboard);
    void ScrollInView(const TControl &control);
    void UpdateActiveButtons();
    void ClickActiveButton();
    void Clicked(int x, int y);

    HWND__ *handle_ = nullptr;
    std::vector<TControl *> controls_;
    TControl *focused_ = nullptr;
    std::function<void()> minimise_;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
    int pixelsPerInch_ = 96;
    unsigned lastId_ = 0;
    bool loaded_ = false;
    bool shown_ = false;
    bool closed_ = false;
    bool destroying_ = false;
    bool updatingScroll_ = false;
    bool sizing_ = false;
};

// The message loop offers every keyboard message to this before
// TranslateMessage and DispatchMessage: true when a form of the program used
// the key, which then goes no further.
bool FormKeyMessage(const tagMSG &message);
