// SPDX-License-Identifier: MIT
#pragma once

// What the form does with a key pressed in one of its controls, before the
// control sees it.
enum class TFormKey
{
    Tab,
    Enter,
    Escape,
    Left,
    Up,
    Right,
    Down,
    Other
};

struct TKeyShift
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class TKeyAction
{
    PassOn,        // the control handles the key
    UseUp,         // the key does nothing at all
    FocusNext,     // the focus moves on in tab order
    FocusPrevious, // the focus moves back in tab order
    PressEnterButton
};

// Tab moves the focus on, Shift+Tab back, Ctrl+Tab nowhere; Enter presses the
// first active button, with Shift or Ctrl too but not with Alt; Esc does
// nothing, as no button is a cancel button; an arrow key moves the focus,
// except in a control that keeps the arrows (an edit box's caret).
constexpr TKeyAction FormKeyAction(TFormKey key, TKeyShift shift, bool keepsArrowKeys)
{
    switch (key) {
    case TFormKey::Tab:
        if (shift.ctrl)
            return TKeyAction::UseUp;
        return shift.shift ? TKeyAction::FocusPrevious : TKeyAction::FocusNext;
    case TFormKey::Enter:
        return shift.alt ? TKeyAction::UseUp : TKeyAction::PressEnterButton;
    case TFormKey::Escape:
        return TKeyAction::UseUp;
    case TFormKey::Left:
    case TFormKey::Up:
        return keepsArrowKeys ? TKeyAction::PassOn : TKeyAction::FocusPrevious;
    case TFormKey::Right:
    case TFormKey::Down:
        return keepsArrowKeys ? TKeyAction::PassOn : TKeyAction::FocusNext;
    case TFormKey::Other:
        break;
    }
    return TKeyAction::PassOn;
}
