// SPDX-License-Identifier: MIT
// What the form does with each key before the control sees it.
#include "controls/core/Keys.h"

#include <gtest/gtest.h>

namespace {

// One key press and the action wanted for it; inEditBox says whether the focused control is an
// edit box, which matters for the arrow keys.
struct KeyCase
{
    const char *name;
    TFormKey key;
    TKeyShift shift;
    bool inEditBox;
    TKeyAction want;
};

// The flags stand in the order Shift, Ctrl, Alt.
constexpr TKeyShift None{};
constexpr TKeyShift Shift{true, false, false};
constexpr TKeyShift Ctrl{false, true, false};
constexpr TKeyShift Alt{false, false, true};

// Tab and Enter get the form's action even in an edit box, while the arrows tried there are passed
// on to it. Modifiers differ by key: Ctrl turns Tab into a key that is used up but leaves Enter
// working, and Alt is what stops Enter.
const KeyCase Cases[] = {
    {"Tab", TFormKey::Tab, None, false, TKeyAction::FocusNext},
    {"ShiftTab", TFormKey::Tab, Shift, true, TKeyAction::FocusPrevious},
    {"CtrlTabMovesNothing", TFormKey::Tab, Ctrl, false, TKeyAction::UseUp},
    {"Enter", TFormKey::Enter, None, true, TKeyAction::PressEnterButton},
    {"ShiftEnter", TFormKey::Enter, Shift, false, TKeyAction::PressEnterButton},
    {"CtrlEnter", TFormKey::Enter, Ctrl, true, TKeyAction::PressEnterButton},
    {"AltEnterDoesNothing", TFormKey::Enter, Alt, false, TKeyAction::UseUp},
    {"EscDoesNothing", TFormKey::Escape, None, false, TKeyAction::UseUp},
    {"RightOnAButton", TFormKey::Right, None, false, TKeyAction::FocusNext},
    {"DownOnAButton", TFormKey::Down, None, false, TKeyAction::FocusNext},
    {"LeftOnAButton", TFormKey::Left, None, false, TKeyAction::FocusPrevious},
    {"UpOnAButton", TFormKey::Up, None, false, TKeyAction::FocusPrevious},
    {"LeftInAnEditBoxMovesTheCaret", TFormKey::Left, None, true, TKeyAction::PassOn},
    {"DownInAnEditBoxMovesTheCaret", TFormKey::Down, None, true, TKeyAction::PassOn},
    {"ALetter", TFormKey::Other, None, true, TKeyAction::PassOn},
};

TEST(FormKeyAction, FollowsTheWindowsKeyRules)
{
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed name tells which row
    // failed.
    for (const KeyCase &c : Cases)
        EXPECT_EQ(FormKeyAction(c.key, c.shift, c.inEditBox), c.want) << c.name;
}

} // namespace
