// SPDX-License-Identifier: MIT
// Start, Initialization and the bound switch, worked as a user works them:
// the numbers shown, the bound read from the bound box, the error box for a
// bound that is no integer, and what each action leaves alone.
#include "tests/support/WindowFixture.h"

#include <QImage>

#include <algorithm>

namespace {
// What Start shows in a fresh program with the bound 1000.
const QList<int> Sequence1000 = {0, 31, 861, 202, 272, 671};

// The caption of the error box: the title the shell derives from this
// test's executable name (its first character is kept as it is).
const QString ErrorBoxCaption = QStringLiteral("unit1_actions_start");

constexpr TimeOfDay QuarterToTwo{13, 45, 7, 89};

QString Blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The darkest grey level the widget draws: its text colour, as the
// background is lighter than any text.
int DarkestGrey(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

constexpr int BlackText = 64;    // at most this dark or darker: black text
constexpr int GreyTextLow = 100; // grey text lies between these
constexpr int GreyTextHigh = 160;

enum Way
{
    Mouse,
    Space,
    EnterOnStart,
    EnterInResultBox,
    EnterInBoundBox,
    EnterOnSwitch,
};
} // namespace

class TestStart : public QObject
{
    Q_OBJECT
    WindowFixture fixture;

    TForm1 &Form() const { return *fixture.form; }

    // Moves the focus with Tab until the named control has it.
    bool TabTo(const QString &name) const
    {
        for (int presses = 0; presses < 8; ++presses) {
            if (fixture.Focused() == name)
                return true;
            fixture.Press(Qt::Key_Tab);
        }
        return fixture.Focused() == name;
    }

    // Switches the bound box on and types the bound; switches it off again
    // unless it is to stay on.
    void EnterBound(const QString &bound, bool keepOn) const
    {
        fixture.Click(*Form().CheckBox1);
        fixture.Type(*Form().Edit2, bound);
        if (!keepOn)
            fixture.Click(*Form().CheckBox1);
    }

    void ToggleSwitch(Way way) const
    {
        if (way == Mouse) {
            fixture.Click(*Form().CheckBox1);
        } else {
            QVERIFY(TabTo("CheckBox1"));
            fixture.Press(Qt::Key_Space);
        }
    }

private slots:
    void init() { QVERIFY(fixture.Open()); }

    // Every test here takes the boxes it expects.
    void cleanup() { fixture.CloseExpectingNoBoxLeft(); }

    // After the listed Starts the switch goes off and Start runs once more:
    // it must show the next number of the bound-1000 sequence, as every
    // Start before it took exactly one step of the generator.
    void sequence_data()
    {
        QTest::addColumn<QString>("bound"); // null: the switch is never touched
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("switch never touched: 1000") << QString() << false << Sequence1000.mid(0, 5);
        QTest::newRow("10") << "10" << true << QList<int>{0, 0, 8, 2, 2};
        QTest::newRow("70000 keeps its low 16 bits, 4464")
            << "70000" << true << QList<int>{0, 140, 3843};
        QTest::newRow("4464") << "4464" << true << QList<int>{0, 140, 3843};
        QTest::newRow("-1 is 65535, no minus sign shown")
            << "-1" << true << QList<int>{0, 2056, 56428};
        QTest::newRow("65535") << "65535" << true << QList<int>{0, 2056, 56428};
        QTest::newRow("-1000 is 64536") << "-1000" << true << QList<int>{0, 2025, 55568};
        QTest::newRow("64536") << "64536" << true << QList<int>{0, 2025, 55568};
        QTest::newRow("hex $3E8 is 1000") << "$3E8" << true << QList<int>{0, 31, 861};
        QTest::newRow("0 gives 0 and still steps") << "0" << true << QList<int>{0, 0, 0};
        QTest::newRow("1 gives 0 and still steps") << "1" << true << QList<int>{0, 0, 0};
        QTest::newRow("65536 is 0") << "65536" << true << QList<int>{0, 0};
        QTest::newRow("-65536 is 0") << "-65536" << true << QList<int>{0, 0};
        QTest::newRow("one Start with bound 0") << "0" << true << QList<int>{0};
        QTest::newRow("254 blanks and 7, then more past the 255th: 7")
            << Blanks(254) + "7" + "9x" + Blanks(3) + "abc" << true << QList<int>{0, 0, 6, 1};
        QTest::newRow("abc with the switch off again: 1000")
            << "abc" << false << QList<int>{0, 31, 861};
        QTest::newRow("10 with the switch off again: 1000") << "10" << false << QList<int>{0, 31};
    }

    void sequence()
    {
        QFETCH(QString, bound);
        QFETCH(bool, switchOn);
        QFETCH(QList<int>, shown);
        TForm1 &form = Form();
        if (!bound.isNull()) {
            EnterBound(bound, switchOn);
            QCOMPARE(form.Edit2->text(), bound);
            QCOMPARE(form.CheckBox1->isChecked(), switchOn);
        }
        for (int value : shown) {
            fixture.Click(*form.BitBtn1);
            QCOMPARE(fixture.Result(), QString::number(value));
        }
        if (form.CheckBox1->isChecked())
            fixture.Click(*form.CheckBox1);
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QString::number(Sequence1000[shown.size()]));
        QVERIFY(form.isVisible());
    }

    void startWays_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("mouse click") << int(Mouse);
        QTest::newRow("Space on Start") << int(Space);
        QTest::newRow("Enter on Start") << int(EnterOnStart);
        QTest::newRow("Enter in the result box") << int(EnterInResultBox);
        QTest::newRow("Enter in the bound box, bound 1000") << int(EnterInBoundBox);
        QTest::newRow("Enter on the switch, which stays off") << int(EnterOnSwitch);
    }

    void startWays()
    {
        QFETCH(int, way);
        TForm1 &form = Form();
        if (way == EnterInResultBox)
            fixture.Click(*form.Edit1);
        else if (way == EnterInBoundBox)
            EnterBound("1000", true);
        else if (way == EnterOnSwitch)
            QVERIFY(TabTo("CheckBox1"));
        const QString focus = fixture.Focused();
        for (int value : Sequence1000.mid(0, 3)) {
            if (way == Mouse)
                fixture.Click(*form.BitBtn1);
            else
                fixture.Press(way == Space ? Qt::Key_Space : Qt::Key_Return);
            QCOMPARE(fixture.Result(), QString::number(value));
            if (way != Mouse)
                QCOMPARE(fixture.Focused(), focus);
        }
        QCOMPARE(form.CheckBox1->isChecked(), way == EnterInBoundBox);
        QVERIFY(form.isVisible());
    }

    // Initialization reseeds and shows nothing: the window looks the same
    // before and after; the next Starts draw from the clock's reading.
    void initialization_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("mouse click") << int(Mouse);
        QTest::newRow("Space") << int(Space);
        QTest::newRow("Enter") << int(EnterOnStart);
    }

    void initialization()
    {
        QFETCH(int, way);
        TForm1 &form = Form();
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        QVERIFY(TabTo("BitBtn2"));
        const QImage before = form.grab().toImage();

        FixClockReading(QuarterToTwo);
        if (way == Mouse)
            fixture.Click(*form.BitBtn2);
        else
            fixture.Press(way == Space ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(form.grab().toImage(), before);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        QVERIFY(form.isVisible());

        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("878"));
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("127"));
    }

    // A bound that is no integer: the error box, and neither the result nor
    // the sequence moves; the window then works on with a good bound.
    void badBound_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty bound box") << ""
                                         << "'' is not a valid integer value.";
        QTest::newRow("letters") << "abc"
                                 << "'abc' is not a valid integer value.";
        QTest::newRow("blanks only, shown as typed") << "  "
                                                     << "'  ' is not a valid integer value.";
        QTest::newRow("digits then a letter") << "1000x"
                                              << "'1000x' is not a valid integer value.";
    }

    void badBound()
    {
        QFETCH(QString, bound);
        QFETCH(QString, message);
        TForm1 &form = Form();
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        EnterBound(bound, true);

        fixture.Click(*form.BitBtn1);
        const std::vector<SeenBox> boxes = fixture.boxes->Take();
        QCOMPARE(boxes.size(), std::size_t{1});
        const SeenBox &box = boxes.front();
        QVERIFY(box.isMessageBox);
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, ErrorBoxCaption);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});

        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        QVERIFY(form.isVisible());
        QVERIFY(form.isEnabled());
        QTRY_VERIFY(form.isActiveWindow());
        QCOMPARE(fixture.Focused(), QStringLiteral("BitBtn1"));
        QVERIFY(form.CheckBox1->isChecked());
        QVERIFY(form.Edit2->isEnabled());
        QVERIFY(form.Label2->isEnabled());
        QCOMPARE(form.Edit2->text(), bound);

        fixture.Click(*form.Edit2);
        QTest::keyClick(form.Edit2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.Edit2, "1000");
        QCOMPARE(form.Edit2->text(), QStringLiteral("1000"));
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("31"));
        fixture.Click(*form.CheckBox1);
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("861"));
    }

    // Off twice keeps the typed bound but leaves it out of force; on again
    // brings it back.
    void switchTwice_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("mouse click") << int(Mouse);
        QTest::newRow("Space") << int(Space);
    }

    void switchTwice()
    {
        QFETCH(int, way);
        TForm1 &form = Form();
        QVERIFY(DarkestGrey(*form.Label2) >= GreyTextLow);
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));

        ToggleSwitch(Way(way));
        QVERIFY(form.CheckBox1->isChecked());
        QVERIFY(CustomBound);
        QVERIFY(form.Label2->isEnabled());
        QVERIFY(form.Edit2->isEnabled());
        QVERIFY(DarkestGrey(*form.Label2) <= BlackText);
        fixture.Type(*form.Edit2, "10");
        QCOMPARE(fixture.Focused(), QStringLiteral("Edit2"));

        ToggleSwitch(Way(way));
        QVERIFY(!form.CheckBox1->isChecked());
        QVERIFY(!CustomBound);
        QVERIFY(!form.Label2->isEnabled());
        QVERIFY(!form.Edit2->isEnabled());
        const int grey = DarkestGrey(*form.Label2);
        QVERIFY2(grey >= GreyTextLow && grey <= GreyTextHigh, qPrintable(QString::number(grey)));
        QCOMPARE(form.Edit2->text(), QStringLiteral("10"));
        // A disabled bound box takes neither the focus nor typing.
        QTest::keyClicks(form.Edit2, "5");
        fixture.Click(*form.Edit2);
        QVERIFY(fixture.Focused() != QStringLiteral("Edit2"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("10"));

        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("31"));

        ToggleSwitch(Way(way));
        QVERIFY(form.Edit2->isEnabled());
        QCOMPARE(form.Edit2->text(), QStringLiteral("10"));
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("8"));
    }

    // Nothing reads the result box; the next Start replaces what was typed.
    void typedResultReplaced()
    {
        TForm1 &form = Form();
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        fixture.Type(*form.Edit1, "abc");
        QVERIFY(fixture.Result().contains("abc"));
        fixture.Press(Qt::Key_Return);
        QCOMPARE(fixture.Result(), QStringLiteral("31"));
        fixture.Type(*form.Edit1, "-7");
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("861"));
    }
};

WINDOW_TEST_MAIN(TestStart)

#include "tests/Unit1/tst_actions_start.moc"
