// SPDX-License-Identifier: MIT
// The focus and Enter rules on a form of stand-in controls: the main
// window's seven focusable controls in its tab order, with the two default
// buttons first in creation order.
#include "controls/core/FocusRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Offers the queries and the one setter that the FocusRules templates are called with here, backed
// by plain fields a test can change between calls. The fixture below is filled positionally, so
// the order of the fields matters: {"Edit2", 3, false, false, true, false} is visible but
// disabled, and {"Button2", 6, true, false, false} is a hidden button.
struct StandIn
{
    std::string name;
    // -1 keeps a control out of the focus order, since CanFocus() wants 0 or more; the label
    // relies on this default.
    int tabOrder = -1;
    bool button = false;
    bool defaultButton = false;
    bool visible = true;
    bool enabled = true;
    bool active = false;

    bool CanFocus() const { return tabOrder >= 0; }
    int TabOrder() const { return tabOrder; }
    bool Visible() const { return visible; }
    bool Enabled() const { return enabled; }
    bool CanBeActive() const { return button; }
    bool DefaultButton() const { return defaultButton; }
    bool Active() const { return active; }
    void SetActive(bool a) { active = a; }
    int Left() const { return 0; }
    int Top() const { return 0; }
    int Width() const { return 0; }
    int Height() const { return 0; }
};

class MainWindowControls : public ::testing::Test
{
protected:
    // In creation order, as the main window makes them.
    StandIn label{"Label1"};
    StandIn start{"BitBtn1", 0, true, true};
    StandIn init{"BitBtn2", 1, true, true};
    StandIn result{"Edit1", 2};
    StandIn bound{"Edit2", 3, false, false, true, false};
    StandIn check{"CheckBox1", 4};
    StandIn about{"Button1", 5, true};
    StandIn close{"Button2", 6, true, false, false};
    // Pointers, so a change a test makes to a member shows in the next call that goes through this
    // list.
    std::vector<StandIn *> controls{&label, &start, &init, &result, &bound, &check, &about, &close};

    // Feeds each result back in as the next starting point. A step that finds nothing adds "none",
    // and the step after it starts with nothing focused.
    std::vector<std::string> TabCycle(const StandIn *from, bool forward, int steps)
    {
        const std::vector<StandIn *> list = FocusRules::TabList(controls);
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i) {
            from = FocusRules::Next(list, from, forward);
            names.push_back(from ? from->name : "none");
        }
        return names;
    }

    // Returns the names in creation order, whatever the tab order is.
    std::vector<std::string> Active(const StandIn *focused)
    {
        FocusRules::UpdateActiveButtons(controls, focused);
        std::vector<std::string> names;
        for (const StandIn *c : controls) {
            if (c->active)
                names.push_back(c->name);
        }
        return names;
    }
};

TEST_F(MainWindowControls, TabSkipsHiddenAndDisabledControlsAndWraps)
{
    // From tab order 0 the steps reach 1, 2, 4 and 5, passing the disabled 3; the fifth passes the
    // hidden 6 and wraps to 0.
    EXPECT_EQ(TabCycle(&start, true, 5),
              (std::vector<std::string>{"BitBtn2", "Edit1", "CheckBox1", "Button1", "BitBtn1"}));
    EXPECT_EQ(TabCycle(&start, false, 2), (std::vector<std::string>{"Button1", "CheckBox1"}));
    bound.enabled = true;
    EXPECT_EQ(TabCycle(&result, true, 1), (std::vector<std::string>{"Edit2"}));
}

TEST_F(MainWindowControls, WithNothingFocusedTabStartsAtTheFirstAndShiftTabAtTheLast)
{
    EXPECT_EQ(TabCycle(nullptr, true, 1), (std::vector<std::string>{"BitBtn1"}));
    EXPECT_EQ(TabCycle(nullptr, false, 1), (std::vector<std::string>{"Button1"}));
}

TEST_F(MainWindowControls, AHiddenFocusedButtonHandsTheFocusOnInTabOrder)
{
    // About shows "<<" before it hides itself: the focus lands on "<<".
    close.visible = true;
    about.visible = false;
    EXPECT_EQ(TabCycle(&about, true, 1), (std::vector<std::string>{"Button2"}));
    // "<<" hides itself while About is still hidden: the search wraps to Start.
    close.visible = false;
    EXPECT_EQ(TabCycle(&close, true, 1), (std::vector<std::string>{"BitBtn1"}));
}

TEST_F(MainWindowControls, NoControlThatCanTakeTheFocus)
{
    for (StandIn *c : controls)
        c->enabled = false;
    EXPECT_EQ(TabCycle(&start, true, 1), (std::vector<std::string>{"none"}));
}

TEST_F(MainWindowControls, AFocusedButtonAloneIsActiveElseTheDefaultButtons)
{
    // BitBtn2 is itself a default button, yet BitBtn1 must not stay active beside it. The calls
    // share the same controls, so each one also has to clear what the call before it set.
    EXPECT_EQ(Active(&init), (std::vector<std::string>{"BitBtn2"}));
    EXPECT_EQ(Active(&about), (std::vector<std::string>{"Button1"}));
    // The cast gives the three list elements one type; a bare nullptr would not let the loop
    // deduce it.
    for (const StandIn *focus : {&result, &check, static_cast<StandIn *>(nullptr)})
        EXPECT_EQ(Active(focus), (std::vector<std::string>{"BitBtn1", "BitBtn2"}));
}

TEST_F(MainWindowControls, EnterPressesTheFirstActiveButtonThatIsVisibleAndEnabled)
{
    FocusRules::UpdateActiveButtons<StandIn>(controls, &result);
    EXPECT_EQ(FocusRules::ButtonForEnter(controls), &start);
    // The active flags are not updated again here: both default buttons stay active, and Enter
    // passes over the disabled first one.
    start.enabled = false;
    EXPECT_EQ(FocusRules::ButtonForEnter(controls), &init);
    FocusRules::UpdateActiveButtons<StandIn>(controls, &about);
    // Button1 is the only active button by now, so hiding it leaves Enter nothing to press; the
    // default buttons do not step in until the flags are updated.
    about.visible = false;
    EXPECT_EQ(FocusRules::ButtonForEnter(controls), nullptr);
}

struct ScrollCase
{
    const char *name;
    int position, first, last, extent, want;
};
// Both edges are inclusive, so a view at 0 with extent 100 shows pixels 0 to 99. To show 120 to
// 130 it moves to 130 - 100 + 1 = 31. The span 120 to 260 cannot fit, so its start wins and the
// view moves to 120.
const ScrollCase ScrollCases[] = {
    {"InView", 0, 10, 20, 100, 0},
    {"LeftOfTheView", 50, 10, 20, 100, 10},
    {"RightOfTheView", 0, 120, 130, 100, 31},
    {"WiderThanTheView", 0, 120, 260, 100, 120},
    {"EndsOnTheViewsLastPixel", 0, 90, 99, 100, 0},
};

TEST(ScrollToShow, MovesTheViewAsLittleAsItCan)
{
    for (const ScrollCase &c : ScrollCases)
        EXPECT_EQ(FocusRules::ScrollToShow(c.position, c.first, c.last, c.extent), c.want)
            << c.name;
}

} // namespace
