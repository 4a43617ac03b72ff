// SPDX-License-Identifier: MIT
#pragma once

// A fresh generator and a fresh, shown and active main window for every
// test, the control names the tests speak in (the window's own), the ways a user works the
// window's controls, and a watch that answers every box the program opens
// and notes what it said.
#include "Unit1/Unit1.h"
#include "app/platform/ExecutablePath.h"
#include "app/shell/ApplicationTitle.h"
#include "app/shell/ErrorBox.h"
#include "controls/Scaling.h"
#include "controls/core/Guard.h"
#include "number/Random.h"
#include "tests/support/BoxWatch.h"
#include "tests/support/FixedClock.h"

#include <QApplication>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The generator's start-up state 0, as a reading of 00:00:00.00 gives it.
inline void ResetGenerator()
{
    const std::optional<TimeOfDay> previous = FixClockReading(TimeOfDay{0, 0, 0, 0});
    SeedFromClock();
    FixClockReading(previous);
}

struct WindowFixture
{
    std::unique_ptr<BoxWatch> boxes;
    std::unique_ptr<TForm1> form;

    // A fresh generator and window; false when the window did not become
    // active.
    bool Open()
    {
        ResetGenerator();
        boxes = std::make_unique<BoxWatch>();
        form = std::make_unique<TForm1>();
        form->Show();
        return QTest::qWaitForWindowActive(form.get());
    }

    void Close()
    {
        form.reset();
        boxes.reset();
        UseSystemClock();
    }

    // Closes the window and fails the test if a box came up that the test
    // did not take.
    void CloseExpectingNoBoxLeft()
    {
        const std::vector<SeenBox> unexpected = boxes ? boxes->Take() : std::vector<SeenBox>{};
        Close();
        if (!unexpected.empty())
            QFAIL(qPrintable("unexpected box: " + unexpected.front().text));
    }

    // The member name of the control that owns this widget: the object name
    // that the window's table gives each control's widget.
    QString NameOf(const QWidget *widget) const
    {
        for (const TControl *control : form->Controls())
            if (&control->Widget() == widget)
                return widget->objectName();
        return widget ? QStringLiteral("<other>") : QStringLiteral("<none>");
    }

    TControl *ByName(const QString &name) const
    {
        for (TControl *control : form->Controls())
            if (control->Widget().objectName() == name)
                return control;
        return nullptr;
    }

    // The name of the control that has the keyboard focus, as Qt sees it.
    QString Focused() const { return NameOf(QApplication::focusWidget()); }

    // A left click in the middle of the control.
    void Click(TControl &control) const { QTest::mouseClick(&control.Widget(), Qt::LeftButton); }

    // A key pressed and released where the keyboard focus is.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form.get(), key, modifiers);
    }

    // Clicks into the edit box and types the text at the caret.
    void Type(TEdit &edit, const QString &text) const
    {
        Click(edit);
        QTest::keyClicks(&edit, text);
    }

    // What the result box shows.
    QString Result() const { return form->Edit1->text(); }
};

// Runs a test with the guard and the title that the program itself sets up,
// so that an error escaping a handler reaches the error box; the application
// object is set up as QTEST_MAIN sets up its own.
inline int RunWindowTest(int argc, char *argv[], const std::function<int()> &run)
{
    SwitchOffQtScaling();
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    SetApplicationTitle(ApplicationTitleFromPath(ExecutablePath()));
    SetHandlerGuard(GuardHandler);
    const int result = run();
    SetHandlerGuard({});
    return result;
}

// The main function of a test program of the main window, in place of
// QTEST_MAIN: runs the test object through RunWindowTest.
#define WINDOW_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return RunWindowTest(argc, argv, [&] {                                                     \
            TestObject test;                                                                       \
            return QTest::qExec(&test, argc, argv);                                                \
        });                                                                                        \
    }
