// SPDX-License-Identifier: MIT
#include "Unit1/Unit1.h"
#include "controls/Scaling.h"
#include "controls/core/Cp1251.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Handles every message waiting in the thread's queue as the program's loop
// does. A posted key is handled by the time this returns.
void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (FormKeyMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Holds Shift, Ctrl or Alt down in the thread's key state while it lives.
class THeld
{
public:
    explicit THeld(int key) : key_(key) { Set(0x80); }
    ~THeld() { Set(0); }
    THeld(const THeld &) = delete;
    THeld &operator=(const THeld &) = delete;

private:
    void Set(BYTE state)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[key_] = state;
        SetKeyboardState(keys);
    }
    int key_;
};

// Presses a key in the control that has the focus.
void Press(UINT key, bool alt = false)
{
    const HWND focus = GetFocus();
    PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? (1 << 29) : 0);
    PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000000 | (alt ? (1 << 29) : 0));
    Pump();
}

RECT ClientRect(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

// The main window at a density, shown with the focus where it starts.
class MainWindow : public ::testing::Test
{
protected:
    void Open(int density)
    {
        OverrideDisplayDensity(density);
        form_ = new TForm1(owner_);
        form_->Show();
        Pump();
    }
    void SetUp() override
    {
        owner_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override
    {
        delete form_;
        DestroyWindow(owner_);
        OverrideDisplayDensity(0);
        Pump();
    }
    TForm1 &Form() const { return *form_; }
    std::string Focused() const
    {
        const TControl *control = form_->ActiveControl();
        return control && control->Handle() == GetFocus() ? control->Name() : "(none)";
    }
    std::string ActiveButtons() const
    {
        std::string names;
        for (const TControl *control : form_->Controls())
            if (control->Active())
                names += (names.empty() ? "" : " ") + control->Name();
        return names;
    }

    HWND owner_ = nullptr;
    TForm1 *form_ = nullptr;
};

struct TGeometry
{
    int density;
    int width, height;                                    // the outer size
    int buttonLeft, buttonTop, buttonWidth, buttonHeight; // BitBtn1
    int fontA, fontB;                                     // character heights
};

class Geometry : public MainWindow, public ::testing::WithParamInterface<TGeometry>
{};

// The layout scales once by the density: the client area is the outer size
// less 8 x 27, no scroll bar shows, the empty labels are one blank wide.
TEST_P(Geometry, ScalesOnceWithTheClientAreaOfTheFrameConvention)
{
    const TGeometry &g = GetParam();
    Open(g.density);
    EXPECT_EQ(Form().PixelsPerInch(), g.density);
    EXPECT_EQ(Form().Left(), 200);
    EXPECT_EQ(Form().Top(), 103);
    EXPECT_EQ(Form().Width(), g.width);
    EXPECT_EQ(Form().Height(), g.height);
    const RECT client = ClientRect(Form().Handle());
    EXPECT_EQ(client.right, g.width - TForm::FrameWidth);
    EXPECT_EQ(client.bottom, g.height - TForm::FrameHeight);
    EXPECT_FALSE(GetWindowLongW(Form().Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));

    const TBitBtn &button = *Form().BitBtn1;
    EXPECT_EQ(button.Left(), g.buttonLeft);
    EXPECT_EQ(button.Top(), g.buttonTop);
    EXPECT_EQ(button.Width(), g.buttonWidth);
    EXPECT_EQ(button.Height(), g.buttonHeight);
    RECT window;
    GetWindowRect(button.Handle(), &window);
    MapWindowPoints(nullptr, Form().Handle(), reinterpret_cast<POINT *>(&window), 2);
    EXPECT_EQ(window.left, g.buttonLeft);
    EXPECT_EQ(window.bottom - window.top, g.buttonHeight);
    EXPECT_EQ(Form().Label1->FontHeight(), g.fontA);
    EXPECT_EQ(Form().Button1->FontHeight(), g.fontB);

    // An empty label is one blank of font A wide and a line high.
    const TLabel::TExtent blank = Form().Label3->TextExtent(" ");
    EXPECT_EQ(Form().Label3->Width(), blank.width);
    EXPECT_EQ(Form().Label3->Height(), blank.height);
    EXPECT_LE(Form().ScrollRangeWidth(), client.right);
}

INSTANTIATE_TEST_SUITE_P(Densities, Geometry,
                         ::testing::Values(TGeometry{96, 344, 156, 8, 96, 89, 25, 13, 11},
                                           TGeometry{120, 430, 195, 10, 120, 111, 31, 17, 15},
                                           TGeometry{192, 688, 312, 16, 192, 178, 50, 27, 21}),
                         [](const auto &info) { return std::to_string(info.param.density); });

TEST_F(MainWindow, EmptyLabelIsThreeByFifteenAtNinetySix)
{
    Open(96);
    EXPECT_EQ(Form().Label3->Width(), 3);
    EXPECT_EQ(Form().Label3->Height(), 15);
}

// Tab, Shift+Tab and the arrows outside an edit box walk the tab order,
// skipping what is disabled or hidden; Ctrl+Tab and an arrow in an edit box
// leave the focus.
TEST_F(MainWindow, KeysWalkTheTabOrder)
{
    Open(96);
    EXPECT_EQ(Focused(), "BitBtn1");
    std::string walk;
    for (int step = 0; step < 5; ++step) {
        Press(VK_TAB);
        walk += Focused() + " ";
    }
    EXPECT_EQ(walk, "BitBtn2 Edit1 CheckBox1 Button1 BitBtn1 ");
    {
        const THeld shift(VK_SHIFT);
        Press(VK_TAB);
    }
    EXPECT_EQ(Focused(), "Button1");
    Press(VK_RIGHT);
    EXPECT_EQ(Focused(), "BitBtn1");
    Press(VK_LEFT);
    EXPECT_EQ(Focused(), "Button1");
    Press(VK_UP);
    EXPECT_EQ(Focused(), "CheckBox1");
    {
        const THeld ctrl(VK_CONTROL);
        Press(VK_TAB);
    }
    EXPECT_EQ(Focused(), "CheckBox1");
    Form().FocusControl(*Form().Edit1);
    Press(VK_LEFT);
    Press(VK_DOWN);
    EXPECT_EQ(Focused(), "Edit1");
}

// Enter presses the first active button: the focused button, or Start while
// the focus is elsewhere; Shift and Ctrl change nothing, Alt+Enter and Esc
// do nothing.
TEST_F(MainWindow, EnterPressesTheFirstActiveButton)
{
    Open(96);
    EXPECT_EQ(ActiveButtons(), "BitBtn1");
    Form().FocusControl(*Form().Edit1);
    EXPECT_EQ(ActiveButtons(), "BitBtn1 BitBtn2");
    {
        const THeld ctrl(VK_CONTROL);
        Press(VK_RETURN);
    }
    const Text number = Form().Edit1->Text();
    EXPECT_FALSE(number.empty());

    Form().Edit1->SetText("");
    Press(VK_RETURN, true);
    Press(VK_ESCAPE);
    EXPECT_EQ(Form().Edit1->Text(), "");
    EXPECT_FALSE(Form().IsClosed());

    Form().FocusControl(*Form().Button1);
    EXPECT_EQ(ActiveButtons(), "Button1");
    {
        const THeld shift(VK_SHIFT);
        Press(VK_RETURN); // About: shows "<<" before it hides About
    }
    EXPECT_EQ(Focused(), "Button2");
    EXPECT_EQ(ActiveButtons(), "Button2");
    EXPECT_EQ(Form().Width(), 536);
    EXPECT_GT(Form().Label3->Width(), 3);
    Press(VK_RETURN); // "<<": hides itself before About shows again
    EXPECT_EQ(Focused(), "BitBtn1");
    EXPECT_EQ(Form().Width(), 345);
    EXPECT_EQ(Form().Label3->Width(), 3);
}

// Space is the button's and the check box's own: it clicks and toggles.
TEST_F(MainWindow, SpaceTogglesTheCheckBoxAndClicksAButton)
{
    Open(96);
    Form().FocusControl(*Form().CheckBox1);
    Press(VK_SPACE);
    EXPECT_TRUE(Form().CheckBox1->Checked());
    EXPECT_TRUE(CustomBound);
    EXPECT_TRUE(Form().Edit2->Enabled());
    EXPECT_TRUE(IsWindowEnabled(Form().Edit2->Handle()));
    Press(VK_SPACE);
    EXPECT_FALSE(Form().CheckBox1->Checked());
    EXPECT_FALSE(CustomBound);

    Form().FocusControl(*Form().BitBtn1);
    Press(VK_SPACE);
    EXPECT_FALSE(Form().Edit1->Text().empty());
}

// The keyboard's focus selects the whole text of an edit box, a click does
// not.
TEST_F(MainWindow, EditSelectsAllOnKeyboardFocusOnly)
{
    Open(96);
    Form().Edit1->SetText("12345");
    Form().FocusControl(*Form().BitBtn2);
    Press(VK_TAB);
    ASSERT_EQ(Focused(), "Edit1");
    DWORD start = 1, end = 0;
    SendMessageW(Form().Edit1->Handle(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);

    Form().FocusControl(*Form().BitBtn1);
    const HWND edit = Form().Edit1->Handle();
    PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 5));
    PostMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
    Pump();
    EXPECT_EQ(Focused(), "Edit1");
    EXPECT_EQ(ActiveButtons(), "BitBtn1 BitBtn2");
    SendMessageW(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, end);
}

// The program reads the first 255 characters of a box, in code page 1251,
// every character of which comes back as it went in.
TEST_F(MainWindow, EditTextIsCodePage1251CutAt255)
{
    Open(96);
    Text all;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        if (byte != 0x7F && byte != 0x98) // 0x98 has no character
            all += char(byte);
    Form().Edit2->SetText(all);
    EXPECT_EQ(Form().Edit2->Text(), all);
    const std::wstring window = [&] {
        wchar_t buffer[512];
        GetWindowTextW(Form().Edit2->Handle(), buffer, 512);
        return std::wstring(buffer);
    }();
    EXPECT_EQ(window.substr(all.find('\xC0'), 2), L"\u0410\u0411"); // А, Б

    const Text longer(300, '7');
    Form().Edit2->SetText(longer);
    EXPECT_EQ(Form().Edit2->Text(), Text(255, '7'));
    EXPECT_EQ(GetWindowTextLengthW(Form().Edit2->Handle()), 300);
}

// A client area smaller than the controls shows a scroll bar, and a control
// that takes the focus is scrolled into view.
TEST_F(MainWindow, NarrowWindowScrollsTheFocusIntoView)
{
    Open(96);
    Form().SetWidth(208); // a client area 200 pixels wide
    Pump();
    // The horizontal bar takes more height than the 8 pixels that the
    // controls leave free, so the vertical one shows too.
    EXPECT_TRUE(GetWindowLongW(Form().Handle(), GWL_STYLE) & WS_HSCROLL);
    EXPECT_TRUE(GetWindowLongW(Form().Handle(), GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(Form().ScrollX(), 0);
    Form().FocusControl(*Form().Edit1);
    Press(VK_TAB);
    ASSERT_EQ(Focused(), "CheckBox1");
    Press(VK_TAB);
    ASSERT_EQ(Focused(), "Button1");
    const RECT client = ClientRect(Form().Handle());
    RECT button;
    GetWindowRect(Form().Button1->Handle(), &button);
    MapWindowPoints(nullptr, Form().Handle(), reinterpret_cast<POINT *>(&button), 2);
    EXPECT_GT(Form().ScrollX(), 0);
    EXPECT_GE(button.left, 0);
    EXPECT_LE(button.right, client.right);
    EXPECT_EQ(button.left, Form().Button1->Left() - Form().ScrollX());

    // The wheel scrolls the vertical bar, over an edit box too.
    EXPECT_GT(Form().ScrollY(), 0);
    SendMessageW(Form().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(Form().ScrollY(), 0);
    SendMessageW(Form().Edit1->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_GT(Form().ScrollY(), 0);

    Form().SetWidth(344);
    Pump();
    EXPECT_EQ(Form().ScrollX(), 0);
    EXPECT_FALSE(GetWindowLongW(Form().Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
}

// A double click on a bitmap button is two clicks.
TEST_F(MainWindow, DoubleClickClicksTwice)
{
    Open(96);
    int clicks = 0;
    Form().BitBtn2->OnClick = [&] { ++clicks; };
    const HWND button = Form().BitBtn2->Handle();
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        PostMessageW(button, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(10, 10));
    Pump();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Focused(), "BitBtn2");
}

// The window's frame: a close request goes to OnClose and leaves the window;
// minimising goes to the shell's handler; coming back to the window, the
// focus returns to the control that had it.
TEST_F(MainWindow, FrameRequestsGoToTheShellAndTheFocusComesBack)
{
    Open(96);
    int closes = 0, minimised = 0;
    Form().OnClose = [&] { ++closes; };
    Form().SetMinimiseHandler([&] { ++minimised; });
    SendMessageW(Form().Handle(), WM_CLOSE, 0, 0);
    SendMessageW(Form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Form().IsClosed());
    EXPECT_TRUE(IsWindow(Form().Handle()));
    EXPECT_EQ(minimised, 1);
    EXPECT_FALSE(IsIconic(Form().Handle()));

    // As after a box: the focus has gone, and the window is activated.
    Form().FocusControl(*Form().Edit1);
    SetFocus(nullptr);
    ASSERT_EQ(Focused(), "(none)");
    SendMessageW(Form().Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Focused(), "Edit1");
    // The focus given to the window itself goes on to the control.
    SetFocus(Form().Handle());
    EXPECT_EQ(Focused(), "Edit1");
}

// An exception from a click handler stays inside the guard: the key that
// ran it is used up and the loop goes on.
TEST_F(MainWindow, HandlerExceptionStaysInTheGuard)
{
    Open(96);
    int caught = 0;
    SetHandlerGuard([&](const Handler &handler) {
        try {
            handler();
        } catch (const std::exception &) {
            ++caught;
        }
    });
    Form().BitBtn2->OnClick = [] { throw std::runtime_error("handler"); };
    Form().FocusControl(*Form().BitBtn2);
    Press(VK_RETURN);
    Press(VK_SPACE);
    SetHandlerGuard({});
    EXPECT_EQ(caught, 2);
    EXPECT_EQ(Focused(), "BitBtn2");
}

} // namespace
