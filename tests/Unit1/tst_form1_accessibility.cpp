// SPDX-License-Identifier: MIT
// What a screen reader learns about the main window: every control's role,
// name and state through Qt's accessibility interfaces, before and after the
// user works the window. What it is told as the user works the window is
// checked with Orca itself (tests/e2e/screenreader_e2e.py).
#include "tests/support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

namespace {

// Takes the window itself as well as the widget behind a control. The interface belongs to Qt's
// own cache, so callers must not delete it.
QAccessibleInterface *Accessible(QWidget &widget)
{
    return QAccessible::queryAccessibleInterface(&widget);
}

QAccessibleInterface *Accessible(TControl *control)
{
    return Accessible(control->Widget());
}

QString Name(TControl *control)
{
    return Accessible(control)->text(QAccessible::Name);
}

// For an edit box the value is its current text, so this reads the result as a screen reader
// would. Like Name and State, it needs a control that has an interface.
QString Value(TControl *control)
{
    return Accessible(control)->text(QAccessible::Value);
}

// The state is a snapshot returned by value, so a check made after an action has to call this
// again.
QAccessible::State State(TControl *control)
{
    return Accessible(control)->state();
}

} // namespace

// QtTest runs the private slots as tests, except init, cleanup and the _data slot that feeds
// rolesAndNames. Control stays outside that section so that it is not taken for a test.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rolesAndNames_data();
    void rolesAndNames();
    void windowName();
    void initialStates();
    void statesFollowTheActions();
    void aboutLinesAreRead();
    void boxesAreLabelledByTheirLabels();

private:
    TControl *Control(const QByteArray &name) const
    {
        return fixture.ByName(QString::fromLatin1(name));
    }

    WindowFixture fixture;
};

// Runs before each test and each data row, so every one of them starts from a newly opened window.
void AccessibilityTest::init()
{
    QVERIFY(fixture.Open());
}

void AccessibilityTest::cleanup()
{
    fixture.Close();
}

// Runs before init has opened a window, and each row then gets a window of its own, so the rows
// hold member names and not control pointers.
void AccessibilityTest::rolesAndNames_data()
{
    // The rows wrap their names in QByteArray because QtTest turns a bare string literal into a
    // QString, which would not match this column's type.
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Start") << QByteArray("BitBtn1") << int(QAccessible::PushButton)
                           << QStringLiteral("Пуск");
    QTest::newRow("Initialization")
        << QByteArray("BitBtn2") << int(QAccessible::PushButton) << QStringLiteral("Инициализация");
    QTest::newRow("About") << QByteArray("Button1") << int(QAccessible::PushButton)
                           << QStringLiteral("About");
    // "<<" is named by what it shows; its description says what it does.
    QTest::newRow("<<") << QByteArray("Button2") << int(QAccessible::PushButton)
                        << QStringLiteral("<<");
    QTest::newRow("bound switch") << QByteArray("CheckBox1") << int(QAccessible::CheckBox)
                                  << QStringLiteral("Изменить границу");
    QTest::newRow("result label") << QByteArray("Label1") << int(QAccessible::StaticText)
                                  << QStringLiteral("Результат:");
    QTest::newRow("bound label") << QByteArray("Label2") << int(QAccessible::StaticText)
                                 << QStringLiteral("Границы числа:");
    // Each edit box is named by the text of its label, which also stays its
    // label relation (boxesAreLabelledByTheirLabels).
    QTest::newRow("result box") << QByteArray("Edit1") << int(QAccessible::EditableText)
                                << QStringLiteral("Результат:");
    QTest::newRow("bound box") << QByteArray("Edit2") << int(QAccessible::EditableText)
                               << QStringLiteral("Границы числа:");
}

void AccessibilityTest::rolesAndNames()
{
    QFETCH(QByteArray, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    TControl *target = Control(control);
    // A failed check returns from the test at once, so a name that finds no control ends here,
    // before the pointer is used.
    QVERIFY(target);
    QAccessibleInterface *accessible = Accessible(target);
    QVERIFY(accessible && accessible->isValid());
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void AccessibilityTest::windowName()
{
    // Dereferencing the form picks the QWidget overload; the controls go through the TControl one.
    QAccessibleInterface *window = Accessible(*Form1);
    QVERIFY(window);
    QCOMPARE(int(window->role()), int(QAccessible::Window));
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Генератор случайных чисел ..."));
}

void AccessibilityTest::initialStates()
{
    QVERIFY(State(Form1->BitBtn1).focused);
    QVERIFY(!State(Form1->BitBtn2).focused);
    // The button that Enter presses is announced as the default one.
    QVERIFY(State(Form1->BitBtn1).defaultButton);
    QVERIFY(!State(Form1->BitBtn2).defaultButton);
    QVERIFY(State(Form1->Edit2).disabled);
    QVERIFY(State(Form1->Label2).disabled);
    QVERIFY(!State(Form1->Edit1).disabled);
    QVERIFY(State(Form1->CheckBox1).checkable);
    QVERIFY(!State(Form1->CheckBox1).checked);
    QVERIFY(!State(Form1->Button1).invisible);
    QVERIFY(State(Form1->Button2).invisible);
    // A null QString equals an empty one, so this asks only that the box has no text yet.
    QCOMPARE(Value(Form1->Edit1), QString());
}

void AccessibilityTest::statesFollowTheActions()
{
    QTest::mouseClick(&Form1->BitBtn1->Widget(), Qt::LeftButton);
    QCOMPARE(Value(Form1->Edit1), QStringLiteral("0"));
    QVERIFY(State(Form1->BitBtn1).focused);

    QTest::mouseClick(&Form1->CheckBox1->Widget(), Qt::LeftButton);
    QVERIFY(State(Form1->CheckBox1).checked);
    QVERIFY(State(Form1->CheckBox1).focused);
    QVERIFY(!State(Form1->Edit2).disabled);
    QVERIFY(!State(Form1->Label2).disabled);

    // The focus is now on the switch and not on a button, and both BitBtn1 and BitBtn2 report
    // themselves as default. In initialStates the focused BitBtn1 was the only one of the two.
    QVERIFY(State(Form1->BitBtn1).defaultButton);
    QVERIFY(State(Form1->BitBtn2).defaultButton);
    QVERIFY(!State(Form1->Button1).defaultButton);

    QTest::keyClick(&Form1->CheckBox1->Widget(), Qt::Key_Space);
    QVERIFY(!State(Form1->CheckBox1).checked);
    QVERIFY(State(Form1->Edit2).disabled);
}

void AccessibilityTest::aboutLinesAreRead()
{
    QTest::mouseClick(&Form1->Button1->Widget(), Qt::LeftButton);
    QVERIFY(State(Form1->Button1).invisible);
    QVERIFY(!State(Form1->Button2).invisible);
    QVERIFY(State(Form1->Button2).focused);
    QCOMPARE(Name(Form1->Label3), QStringLiteral("Генератор случайных чисел"));
    QCOMPARE(Name(Form1->Label4), QStringLiteral("Версия 1.0"));
    // Only the prefix is compared, as the developer's name and address come from the build's
    // settings.
    QVERIFY(Name(Form1->Label5).startsWith(QStringLiteral("Разработчик: ")));
    QCOMPARE(Name(Form1->Label6), QStringLiteral("АКА Rovizuv"));
    QVERIFY(Name(Form1->Label7).startsWith(QStringLiteral("E-mail: ")));

    QTest::mouseClick(&Form1->Button2->Widget(), Qt::LeftButton);
    QVERIFY(State(Form1->Button2).invisible);
    // Closing the panel hides the button that had the focus, which lands on Start and not on
    // About.
    QVERIFY(State(Form1->BitBtn1).focused);
    // A closed line has an empty caption but is still as wide as one blank (CheckClosed in
    // tst_actions_about.cpp), so the name is trimmed before the test.
    for (TControl *label :
         {Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6, Form1->Label7})
        QVERIFY(Name(label).trimmed().isEmpty());
}

void AccessibilityTest::boxesAreLabelledByTheirLabels()
{
    for (auto [label, box] :
         {std::pair{Form1->Label1, Form1->Edit1}, {Form1->Label2, Form1->Edit2}}) {
        // Each entry pairs a related interface with its relation. The size is checked first so
        // that first() has an entry to return, and the label is then matched by widget identity,
        // not by its text.
        const auto labelledBy = Accessible(box)->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), &label->Widget());
    }
    // Button2 is still hidden here, as the panel was not opened, yet its description can be read.
    QCOMPARE(Accessible(Form1->Button2)->text(QAccessible::Description),
             QStringLiteral("Закрыть сведения о программе"));
}

WINDOW_TEST_MAIN(AccessibilityTest)
#include "tests/Unit1/tst_form1_accessibility.moc"
