// SPDX-License-Identifier: MIT
// The main window's keyboard and focus rules, driven by real key and mouse
// events: the Tab cycle, arrows, Enter and the active buttons, where the
// focus goes when the focused control goes away, select-all on keyboard
// focus and the double click on a bitmap button.
#include "tests/support/WindowFixture.h"

#include "controls/Cp1251.h"

#include <QApplication>

// Names the window state a data row starts from. AtStart is the window as opened. BoundOn has
// CheckBox1 ticked, which enables Edit2. AboutOpen has Button1 clicked, which hides it and shows
// Button2 in its place.
enum class Setup
{
    AtStart,
    BoundOn,
    AboutOpen
};
// QtTest keeps row values by meta-type, so addColumn<Setup> and QFETCH(Setup, ...) depend on this.
// It has to stand at global scope, after the enum is complete.
Q_DECLARE_METATYPE(Setup)

class TestForm1Keys : public QObject
{
    Q_OBJECT
    WindowFixture fixture;
    // Names of clicked controls in the order the clicks arrived, repeats included. Only the
    // handlers set by RecordClicks add to it, and init empties it, so no data row sees the clicks
    // of the row before.
    QStringList clicks;

    // Usable only while the window is open, that is from init until cleanup.
    TForm1 &Form() { return *fixture.form; }

    // Brings the window into one of its states through real clicks, then
    // puts the focus on a control.
    void Prepare(Setup setup, const QString &focus)
    {
        // The box starts unticked, so one click turns it on. Rows that need Edit2 focused must use
        // this state, because a disabled box can't take the focus.
        if (setup == Setup::BoundOn)
            QTest::mouseClick(Form().CheckBox1, Qt::LeftButton);
        // Runs the real About action, so Prepare has to come before RecordClicks. With the
        // recording handlers in place the click would be noted and Button2 would stay hidden.
        if (setup == Setup::AboutOpen)
            QTest::mouseClick(Form().Button1, Qt::LeftButton);
        TControl *control = fixture.ByName(focus);
        // Guards the dereference below against an unknown name. A failing QVERIFY or QCOMPARE
        // returns from the function it stands in, here Prepare, and not from the calling test.
        QVERIFY(control);
        Form().FocusControl(*control);
        // Confirms the starting point, so that a wrong focus found later by the caller can be put
        // down to the key it pressed.
        QCOMPARE(fixture.Focused(), focus);
    }

    // Replaces the controls' handlers by ones that only note the click.
    void RecordClicks()
    {
        // Only controls that already have a handler get a recording one, so a click on any other
        // leaves no trace in the list. From here on a click no longer opens the About panel or
        // enables Edit2.
        for (TControl *control : Form().Controls())
            if (control->OnClick)
                control->OnClick = [this, name = fixture.NameOf(&control->Widget())] {
                    // The name was captured by value when the handler was set, so two clicks on
                    // BitBtn1 add "BitBtn1" twice.
                    clicks << name;
                };
    }

    // Sends the key to whatever holds the focus at this moment. The target is looked up on each
    // call, so a run of presses follows the focus from control to control.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        // With no focused widget there is nothing to send the key to.
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }

    // Lists the buttons that are active by their own account and also drawn as default by Qt; one
    // that is only one of the two is left out. Names come in the order of Controls(), so expected
    // lists have to put BitBtn1 before BitBtn2. Disabled or hidden buttons are not filtered out.
    QStringList ActiveButtons()
    {
        QStringList names;
        for (TControl *control : Form().Controls())
            if (auto *button = dynamic_cast<TCustomButton *>(control))
                if (button->Active() && button->isDefault())
                    names << fixture.NameOf(button);
        return names;
    }

private slots:
    // QtTest calls this before every test function and again before every data row, so each row
    // starts from a newly opened window.
    void init()
    {
        clicks.clear();
        QVERIFY(fixture.Open());
    }
    void cleanup() { fixture.Close(); }

    // Each row starts on BitBtn1, and visits lists where the focus is after each press. The ring
    // is BitBtn1, BitBtn2, Edit1, Edit2, CheckBox1, Button1 or Button2, then BitBtn1 again,
    // leaving out controls that are disabled or hidden.
    void tabCycle_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("visits");
        // The type is spelled out because a streamed value must have exactly the type of its
        // column. A bare Qt::NoModifier is an enumerator and not a Qt::KeyboardModifiers, hence
        // also the conversions in the rows below.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        // Five controls can take the focus here, so the fifth press is back on BitBtn1 and the
        // sixth shows that a second round begins the same way.
        QTest::newRow("at start") << Setup::AtStart << Qt::Key_Tab << none
                                  << QStringList{"BitBtn2", "Edit1",   "CheckBox1",
                                                 "Button1", "BitBtn1", "BitBtn2"};
        // With Edit2 enabled the ring has six stops, and the sixth press closes it on BitBtn1.
        QTest::newRow("bound box on: Edit2 after Edit1")
            << Setup::BoundOn << Qt::Key_Tab << none
            << QStringList{"BitBtn2", "Edit1", "Edit2", "CheckBox1", "Button1", "BitBtn1"};
        QTest::newRow("about panel open: Button2 for Button1")
            << Setup::AboutOpen << Qt::Key_Tab << none
            << QStringList{"BitBtn2", "Edit1", "CheckBox1", "Button2", "BitBtn1"};
        // Qt reports Shift+Tab as Key_Backtab with Shift still held, so the row sends that pair.
        // The first press already wraps, from the first control to the last.
        QTest::newRow("Shift+Tab backwards, wrapping")
            << Setup::AtStart << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QStringList{"Button1", "CheckBox1", "Edit1", "BitBtn2", "BitBtn1"};
        QTest::newRow("Shift+Tab with the bound box on")
            << Setup::BoundOn << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QStringList{"Button1", "CheckBox1", "Edit2", "Edit1", "BitBtn2"};
        // Two entries, so that a second press is also shown to leave the focus where it is.
        QTest::newRow("Ctrl+Tab stays")
            << Setup::AtStart << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier)
            << QStringList{"BitBtn1", "BitBtn1"};
    }

    void tabCycle()
    {
        QFETCH(Setup, setup);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, visits);
        Prepare(setup, "BitBtn1");
        QStringList seen;
        // One press per expected entry. The focus is noted after every press, so a wrong step in
        // the middle shows even if the last control is right.
        for (qsizetype i = 0; i < visits.size(); ++i) {
            Press(key, modifiers);
            seen << fixture.Focused();
        }
        QCOMPARE(seen, visits);
        // The form keeps its own idea of the active control, which has to agree with Qt's focus
        // widget after the last step.
        QCOMPARE(fixture.NameOf(Form().ActiveControl()), visits.last());
    }

    // The Ctrl+Tab row of tabCycle starts on a button. An edit box handles keys of its own, so the
    // same rule is checked from there: the focus must not move.
    void ctrlTabInEditBox()
    {
        Prepare(Setup::AtStart, "Edit1");
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(fixture.Focused(), QStringLiteral("Edit1"));
    }

    // Right and Down go forwards and Left and Up go back, around the same ring as Tab. Each row is
    // a single press, so it names only the start and the neighbour it should reach.
    void arrows_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Right on CheckBox1")
            << Setup::AtStart << "CheckBox1" << Qt::Key_Right << "Button1";
        QTest::newRow("Down on CheckBox1")
            << Setup::AtStart << "CheckBox1" << Qt::Key_Down << "Button1";
        // Edit2 lies between the two in the ring but is disabled at the start, so the step back
        // passes over it. The next row enables it and stops there.
        QTest::newRow("Left on CheckBox1 skips disabled Edit2")
            << Setup::AtStart << "CheckBox1" << Qt::Key_Left << "Edit1";
        QTest::newRow("Up on CheckBox1, bound box on")
            << Setup::BoundOn << "CheckBox1" << Qt::Key_Up << "Edit2";
        // BitBtn1 is the first stop, so going back reaches the end of the ring. That is Button1,
        // because Button2 is hidden in this state.
        QTest::newRow("Left on BitBtn1 wraps to Button1")
            << Setup::AtStart << "BitBtn1" << Qt::Key_Left << "Button1";
        QTest::newRow("Up on BitBtn1 wraps to Button1")
            << Setup::AtStart << "BitBtn1" << Qt::Key_Up << "Button1";
        QTest::newRow("Right on BitBtn1")
            << Setup::AtStart << "BitBtn1" << Qt::Key_Right << "BitBtn2";
        QTest::newRow("Down on BitBtn2 into Edit1")
            << Setup::AtStart << "BitBtn2" << Qt::Key_Down << "Edit1";
        QTest::newRow("Right on Button1 wraps to BitBtn1")
            << Setup::AtStart << "Button1" << Qt::Key_Right << "BitBtn1";
        // Button2 stands in Button1's place in the ring, with the same neighbours: CheckBox1
        // before it, and BitBtn1 after it by wrapping.
        QTest::newRow("Left on Button2, about open")
            << Setup::AboutOpen << "Button2" << Qt::Key_Left << "CheckBox1";
        QTest::newRow("Right on Button2 wraps")
            << Setup::AboutOpen << "Button2" << Qt::Key_Right << "BitBtn1";
    }

    void arrows()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, to);
        Prepare(setup, from);
        Press(key);
        QCOMPARE(fixture.Focused(), to);
    }

    // The exception to the arrow rule: inside an edit box the arrows belong to the text, and the
    // focus must stay even for Up, which has no line to go to.
    void arrowsInEditBoxMoveTheCaret()
    {
        Prepare(Setup::AtStart, "Edit1");
        QTest::keyClicks(QApplication::focusWidget(), "1234");
        QCOMPARE(Form().Edit1->cursorPosition(), 4);
        // The caret starts at 4, two Lefts bring it to 2, Up leaves it there and Right moves it to
        // 3, the value checked after the loop.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right}) {
            Press(key);
            QCOMPARE(fixture.Focused(), QStringLiteral("Edit1"));
        }
        QCOMPARE(Form().Edit1->cursorPosition(), 3);
        QCOMPARE(Form().Edit1->Text(), std::string("1234"));
    }

    // Two rules run through the rows. A focused button is the only active one and Enter clicks it.
    // With the focus on an edit box or the check box, BitBtn1 and BitBtn2 are both active and
    // Enter clicks the first, BitBtn1. The active column is checked before the key, clicked after
    // it.
    void enter_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("clicked");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const QStringList bitBtns{"BitBtn1", "BitBtn2"};
        QTest::newRow("BitBtn1") << Setup::AtStart << "BitBtn1" << Qt::Key_Return << none
                                 << QStringList{"BitBtn1"} << QStringList{"BitBtn1"};
        QTest::newRow("BitBtn2") << Setup::AtStart << "BitBtn2" << Qt::Key_Return << none
                                 << QStringList{"BitBtn2"} << QStringList{"BitBtn2"};
        QTest::newRow("Edit1: Start") << Setup::AtStart << "Edit1" << Qt::Key_Return << none
                                      << bitBtns << QStringList{"BitBtn1"};
        // The keypad's Enter is a key code of its own, Key_Enter with the keypad modifier, so it
        // needs its own row beside Key_Return.
        QTest::newRow("Edit1, keypad Enter") << Setup::AtStart << "Edit1" << Qt::Key_Enter << keypad
                                             << bitBtns << QStringList{"BitBtn1"};
        QTest::newRow("Edit2: Start") << Setup::BoundOn << "Edit2" << Qt::Key_Return << none
                                      << bitBtns << QStringList{"BitBtn1"};
        QTest::newRow("CheckBox1: Start") << Setup::AtStart << "CheckBox1" << Qt::Key_Return << none
                                          << bitBtns << QStringList{"BitBtn1"};
        QTest::newRow("Button1: About") << Setup::AtStart << "Button1" << Qt::Key_Return << none
                                        << QStringList{"Button1"} << QStringList{"Button1"};
        QTest::newRow("Button2") << Setup::AboutOpen << "Button2" << Qt::Key_Return << none
                                 << QStringList{"Button2"} << QStringList{"Button2"};
        // Shift and Ctrl make no difference to Enter, on a button or in an edit box.
        QTest::newRow("Shift+Enter on BitBtn2") << Setup::AtStart << "BitBtn2" << Qt::Key_Return
                                                << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                << QStringList{"BitBtn2"} << QStringList{"BitBtn2"};
        QTest::newRow("Ctrl+Enter on BitBtn2") << Setup::AtStart << "BitBtn2" << Qt::Key_Return
                                               << Qt::KeyboardModifiers(Qt::ControlModifier)
                                               << QStringList{"BitBtn2"} << QStringList{"BitBtn2"};
        QTest::newRow("Ctrl+keypad Enter on Button1")
            << Setup::AtStart << "Button1" << Qt::Key_Enter
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
            << QStringList{"Button1"} << QStringList{"Button1"};
        QTest::newRow("Shift+Enter in Edit1")
            << Setup::AtStart << "Edit1" << Qt::Key_Return
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << bitBtns << QStringList{"BitBtn1"};
        // Alt does make a difference: the button is still active, yet no click may be recorded.
        QTest::newRow("Alt+Enter does nothing")
            << Setup::AtStart << "BitBtn2" << Qt::Key_Return
            << Qt::KeyboardModifiers(Qt::AltModifier) << QStringList{"BitBtn2"} << QStringList{};
        QTest::newRow("Alt+Enter in Edit1 does nothing")
            << Setup::AtStart << "Edit1" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier)
            << bitBtns << QStringList{};
        // Escape must neither click anything nor close the window; the visibility check in enter()
        // covers the second part.
        QTest::newRow("Esc on BitBtn1 does nothing")
            << Setup::AtStart << "BitBtn1" << Qt::Key_Escape << none << QStringList{"BitBtn1"}
            << QStringList{};
        QTest::newRow("Esc in Edit1 does nothing")
            << Setup::AtStart << "Edit1" << Qt::Key_Escape << none << bitBtns << QStringList{};
    }

    void enter()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, active);
        QFETCH(QStringList, clicked);
        Prepare(setup, focus);
        // Comes after Prepare, whose clicks need the real handlers, and before the key, whose
        // click must only be noted. Otherwise Enter on Button1 would open the panel and move the
        // focus.
        RecordClicks();
        QCOMPARE(ActiveButtons(), active);
        // The About panel opens by widening the window, so an unchanged width shows that the key
        // set off nothing besides the recorded click.
        const int width = Form().Width();
        Press(key, modifiers);
        QCOMPARE(clicks, clicked);
        QCOMPARE(fixture.Focused(), focus);
        QVERIFY(Form().isVisible());
        QCOMPARE(Form().Width(), width);
    }

    // With the focus in Edit1 both BitBtns are active and Enter would take BitBtn1. Once that is
    // disabled, the click has to pass to the next active button instead of being lost.
    void enterSkipsDisabledActiveButton()
    {
        Prepare(Setup::AtStart, "Edit1");
        RecordClicks();
        Form().BitBtn1->SetEnabled(false);
        Press(Qt::Key_Return);
        QCOMPARE(clicks, QStringList{"BitBtn2"});
    }

    void spaceClicksAndToggles()
    {
        Prepare(Setup::AtStart, "CheckBox1");
        // This press still runs the real handler, which is what enables Edit2 and Label2.
        Press(Qt::Key_Space);
        QVERIFY(Form().CheckBox1->Checked());
        QVERIFY(Form().Edit2->Enabled());
        QVERIFY(Form().Label2->Enabled());
        // The second press shows that ticking belongs to the check box itself: the handler now
        // only notes the click, and the box still becomes unticked.
        RecordClicks();
        Press(Qt::Key_Space);
        QCOMPARE(clicks, QStringList{"CheckBox1"});
        QVERIFY(!Form().CheckBox1->Checked());
        Form().FocusControl(*Form().BitBtn2);
        Press(Qt::Key_Space);
        // The list adds up over the whole test, so the earlier CheckBox1 click is still in it. The
        // parentheses around the braces are needed because the preprocessor would take a comma
        // inside bare braces as the next macro argument.
        QCOMPARE(clicks, QStringList({"CheckBox1", "BitBtn2"}));
    }

    // The About action shows Button2 before it hides the focused Button1,
    // so the focus goes to Button2; "<<" hides Button2 while Button1 is
    // still hidden, so the focus wraps to BitBtn1.
    void aboutAndBackMoveTheFocus()
    {
        // Four presses from BitBtn1, which has the focus on opening: BitBtn2, Edit1, CheckBox1,
        // Button1.
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Tab);
        QCOMPARE(fixture.Focused(), QStringLiteral("Button1"));
        Press(Qt::Key_Space);
        QCOMPARE(Form().Width(), 536);
        QCOMPARE(fixture.Focused(), QStringLiteral("Button2"));
        QCOMPARE(ActiveButtons(), QStringList{"Button2"});
        Press(Qt::Key_Return);
        // Closing the panel gives 345, one more than the 344 the window is created with, so this
        // value can't be shared with the layout test.
        QCOMPARE(Form().Width(), 345);
        QCOMPARE(fixture.Focused(), QStringLiteral("BitBtn1"));
        QCOMPARE(ActiveButtons(), QStringList{"BitBtn1"});
        QVERIFY(Form().Button1->isVisible());
        QVERIFY(!Form().Button2->isVisible());
    }

    // The change column names the control that is altered, usually the focused one. With hide true
    // it is hidden, otherwise disabled; both must pass the focus on to the next usable control in
    // Tab order.
    void focusedControlGoesAway_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("active");
        const QStringList bitBtns{"BitBtn1", "BitBtn2"};
        QTest::newRow("Edit1 hidden: skips disabled Edit2")
            << "Edit1"
            << "Edit1" << true << "CheckBox1" << bitBtns;
        QTest::newRow("Button1 hidden: wraps past hidden Button2")
            << "Button1"
            << "Button1" << true << "BitBtn1" << QStringList{"BitBtn1"};
        QTest::newRow("Button1 disabled")
            << "Button1"
            << "Button1" << false << "BitBtn1" << QStringList{"BitBtn1"};
        // The disabled BitBtn2 stays in the active list: once Edit1 has the focus both BitBtns are
        // active again, whether enabled or not.
        QTest::newRow("BitBtn2 disabled") << "BitBtn2"
                                          << "BitBtn2" << false << "Edit1" << bitBtns;
        QTest::newRow("CheckBox1 hidden")
            << "CheckBox1"
            << "CheckBox1" << true << "Button1" << QStringList{"Button1"};
        // The counterpart to the other rows: hiding a control that lacks the focus must not
        // disturb the one that has it.
        QTest::newRow("another control hidden: focus stays")
            << "Edit1"
            << "BitBtn2" << true << "Edit1" << bitBtns;
    }

    void focusedControlGoesAway()
    {
        QFETCH(QString, focus);
        QFETCH(QString, change);
        QFETCH(bool, hide);
        QFETCH(QString, to);
        QFETCH(QStringList, active);
        Prepare(Setup::AtStart, focus);
        TControl *control = fixture.ByName(change);
        if (hide)
            control->Hide();
        else
            control->SetEnabled(false);
        // No key is pressed here; hiding or disabling alone has to move the focus, and the form's
        // own record along with it.
        QCOMPARE(fixture.Focused(), to);
        QCOMPARE(fixture.NameOf(Form().ActiveControl()), to);
        QCOMPARE(ActiveButtons(), active);
    }

    // Covers entering Edit1 from both sides, by Tab and by arrow. CheckBox1 works as the start for
    // the backward rows because the disabled Edit2 between them is skipped.
    void selectAllOnKeyboardFocus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Tab") << "BitBtn2" << Qt::Key_Tab << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Tab")
            << "CheckBox1" << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Right arrow") << "BitBtn2" << Qt::Key_Right << Qt::KeyboardModifiers();
        QTest::newRow("Left arrow") << "CheckBox1" << Qt::Key_Left << Qt::KeyboardModifiers();
    }

    void selectAllOnKeyboardFocus()
    {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // The text is set while the focus is elsewhere, so the selection found at the end comes
        // from the arrival of the focus.
        Form().Edit1->SetText("12345");
        Prepare(Setup::AtStart, from);
        Press(key, modifiers);
        QCOMPARE(fixture.Focused(), QStringLiteral("Edit1"));
        QCOMPARE(Form().Edit1->selectedText(), QStringLiteral("12345"));
    }

    void noSelectionOnClick()
    {
        Form().Edit1->SetText("12345");
        // The point is in Edit1's own coordinates. The box is 137 by 17, so it lies inside at
        // middle height.
        QTest::mouseClick(Form().Edit1, Qt::LeftButton, {}, QPoint(60, 8));
        QCOMPARE(fixture.Focused(), QStringLiteral("Edit1"));
        QVERIFY(!Form().Edit1->hasSelectedText());
        QCOMPARE(ActiveButtons(), QStringList({"BitBtn1", "BitBtn2"}));
    }

    void clickGivesFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("BitBtn2") << "BitBtn2";
        QTest::newRow("Button1") << "Button1";
        QTest::newRow("CheckBox1, right of its caption") << "CheckBox1";
    }

    void clickGivesFocus()
    {
        QFETCH(QString, name);
        // Has to come before the click: the real action of Button1 hides that button, and the
        // focus would move on before it could be checked.
        RecordClicks();
        TControl *control = fixture.ByName(name);
        // Three pixels in from the right edge at half height, for CheckBox1 (217 by 17) the point
        // (214, 8). The whole rectangle must react, not just the box and its caption.
        const QPoint inside(control->Width() - 3, control->Height() / 2);
        QTest::mouseClick(&control->Widget(), Qt::LeftButton, {}, inside);
        QCOMPARE(fixture.Focused(), name);
        QCOMPARE(clicks, QStringList{name});
    }

    void doubleClickIsTwoClicks()
    {
        RecordClicks();
        // Through the window, as the platform delivers it: press, release,
        // then a press that is also a double click, and a release.
        const QPoint centre = Form().BitBtn1->mapTo(&Form(), Form().BitBtn1->rect().center());
        // The event goes to the native window and not to the button, so the point must be in
        // window coordinates. BitBtn1 stands at (8, 96) and its centre is (44, 12), which gives
        // (52, 108).
        QTest::mouseDClick(Form().windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(clicks, QStringList({"BitBtn1", "BitBtn1"}));
    }
};

// The class is defined in a source file and uses Q_OBJECT, so moc's output has to be included
// below it, once the class is complete.
WINDOW_TEST_MAIN(TestForm1Keys)
#include "tests/Unit1/tst_form1_keys.moc"
