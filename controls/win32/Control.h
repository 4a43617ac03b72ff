// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Guard.h"

#include <cstdint>
#include <string>
#include <string_view>

struct HDC__;
struct HFONT__;
struct HWND__;
struct tagDRAWITEMSTRUCT;
class TForm;

// What every control of a form has: a place in the form's client area in
// pixels (scrolling aside), its own font, an enabled and a visible state and
// a click event. The form keeps its controls in creation order.
//
// A control that takes input is a child window of one of the system's
// classes, whose messages pass through Message() first; a control that only
// shows something (a label, a bevel, a picture) has no window of its own and
// is drawn by the form on its client area, in creation order.
class TControl
{
public:
    using MessageParam = std::uintptr_t;
    using MessageData = std::intptr_t;
    using MessageResult = std::intptr_t;

    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;
    virtual ~TControl();

    // The child window, or nullptr for a control the form draws.
    HWND__ *Handle() const { return handle_; }
    TForm &Owner() const { return owner_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Setting a state to the value it has does nothing. Hiding or disabling
    // the focused control makes the form move the focus on at once.
    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // The font: a face name (code page 1251) and a character height in
    // pixels. The colour is always black.
    void SetFont(std::string_view name, int height);
    int FontHeight() const { return fontHeight_; }
    const std::string &FontName() const { return fontName_; }
    // The font's handle, or the system's font while the control has none.
    HFONT__ *Font() const;

    // What the control does where its text does not say it (code page 1251).
    // Kept for an accessibility layer; the standard controls carry only
    // their window text to UI Automation.
    void SetAccessibleDescription(std::string_view description) { description_ = description; }
    const std::string &AccessibleDescription() const { return description_; }

    // The name the tests find the control by: the form's member that points
    // at it.
    void SetName(std::string_view name) { name_ = name; }
    const std::string &Name() const { return name_; }

    // Controls that can take the keyboard focus sit in the form's tab order.
    bool CanFocus() const { return canFocus_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    int TabOrder() const { return tabOrder_; }

    // Run through RunHandler whenever the control is clicked.
    Handler OnClick;

    // The form has created all of its controls and scaled them.
    virtual void Loaded() {}

    // A button that the focus can make active (see FocusRules.h); Enter
    // presses the first active one.
    virtual bool CanBeActive() const { return false; }
    virtual bool DefaultButton() const { return false; }
    virtual bool Active() const { return false; }
    virtual void SetActive(bool) {}
    virtual void Press() {}
    // A control that keeps the arrow keys (an edit box's caret).
    virtual bool KeepsArrowKeys() const { return false; }
    // The form gave the focus here by the keyboard.
    virtual void FocusedByKeyboard() {}

    // What the form draws on its client area: a control without a window
    // of its own, and what a control shows outside its rectangle (an edit
    // box's sunken frame). x and y are where the control's top-left corner
    // is on the client area now.
    virtual void Paint(HDC__ *, int, int) const {}
    virtual void DrawOutside(HDC__ *, int, int) const {}

    // Messages that the child window sends its parent, the form: a
    // notification of WM_COMMAND, an owner-drawn face, the colours of a
    // standard control (returns the brush, or 0 for the system's).
    virtual void Notified(unsigned) {}
    virtual void DrawItem(const tagDRAWITEMSTRUCT &) {}
    virtual MessageResult ControlColour(HDC__ *) { return 0; }

    // Passes a message of the child window on to the system's class.
    MessageResult CallClass(unsigned message, MessageParam wParam, MessageData lParam);

protected:
    TControl(TForm &owner, bool canFocus);

    // Makes the child window, of one of the system's classes.
    void CreateHandle(const wchar_t *className, unsigned long style);
    // Every message of the child window comes here first.
    virtual MessageResult Message(unsigned message, MessageParam wParam, MessageData lParam);

    void Click() const { RunHandler(OnClick); }
    // Draws the control again.
    void Invalidate() const;
    virtual void FontChanged() {}
    virtual void EnabledChanged() {}

private:
    static MessageResult __stdcall ControlProc(HWND__ *window, unsigned message,
                                               MessageParam wParam, MessageData lParam);
    void Place() const;
    friend class TForm;

    TForm &owner_;
    HWND__ *handle_ = nullptr;
    MessageResult(__stdcall *classProc_)(HWND__ *, unsigned, MessageParam, MessageData) = nullptr;
    bool canFocus_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string fontName_;
    int fontHeight_ = 0;
    HFONT__ *font_ = nullptr;
    std::string description_;
    std::string name_;
};
