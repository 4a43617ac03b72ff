// SPDX-License-Identifier: MIT
// The main window as it is created: where every control stands, what it
// shows and in which state, the label sizes, and the layout scaled for
// another display density.
#include "tests/support/WindowFixture.h"

#include "controls/Cp1251.h"
#include "controls/Scaling.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Despite its name it returns a QString, not UTF-8 bytes. Controls hold their text in code page
// 1251, and converting it first lets it be compared with the Cyrillic literals here.
QString Utf8(const std::string &text1251)
{
    return ToQString(text1251);
}

// Measures in the control's own font, so the expected width follows the font really in use instead
// of a number fixed in the table.
int Advance(const TControl &control, const QString &text)
{
    return QFontMetrics(control.Widget().font()).horizontalAdvance(text);
}
} // namespace

class TestForm1Layout : public QObject
{
    Q_OBJECT
    WindowFixture fixture;

private slots:
    void init() { QVERIFY(fixture.Open()); }
    // The density is put back here and not at the end of scaled(), because a failing check leaves
    // that function early. Without it the next test would open its window at the last row's
    // density.
    void cleanup()
    {
        fixture.Close();
        OverrideDisplayDensity(0);
    }

    // The order counts as well as the names. Qt stacks later siblings above earlier ones, and the
    // rectangle of Bevel1 encloses Label1, Label2, both edit boxes and CheckBox1, which come after
    // it.
    void controlsInCreationOrder()
    {
        QStringList names;
        for (const TControl *control : fixture.form->Controls())
            names << fixture.NameOf(&control->Widget());
        QCOMPARE(names, QStringList({"Bevel1", "Image1", "Label1", "Label2", "Bevel2", "Label3",
                                     "Label4", "Label5", "Label6", "Label7", "BitBtn1", "BitBtn2",
                                     "Edit1", "Edit2", "CheckBox1", "Button1", "Button2"}));
    }

    // Labels take the width of their text: -1 there means "one blank, or the
    // text, as the font measures it".
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 8, 233, 81);
        QTest::newRow("Image1") << "Image1" << QRect(256, 8, 65, 65);
        QTest::newRow("Label1") << "Label1" << QRect(16, 64, -1, 15);
        QTest::newRow("Label2") << "Label2" << QRect(16, 40, -1, 15);
        // One pixel wide and 113 high, so it covers rows 8 to 120.
        QTest::newRow("Bevel2") << "Bevel2" << QRect(248, 8, 1, 113);
        // The width comes from the text and not from the stored value: an empty label is as wide
        // as one blank, 3 pixels here.
        QTest::newRow("Label3 empty, stored 8 wide") << "Label3" << QRect(328, 8, 3, 15);
        QTest::newRow("Label4") << "Label4" << QRect(328, 24, 3, 15);
        QTest::newRow("Label5") << "Label5" << QRect(328, 40, 3, 15);
        QTest::newRow("Label6") << "Label6" << QRect(328, 56, 3, 15);
        // The labels above step by 16 (8, 24, 40, 56); this one follows after 24.
        QTest::newRow("Label7, after the wider gap") << "Label7" << QRect(328, 80, 3, 15);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(8, 96, 89, 25);
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(104, 96, 137, 25);
        QTest::newRow("Edit1") << "Edit1" << QRect(96, 64, 137, 17);
        QTest::newRow("Edit2") << "Edit2" << QRect(128, 40, 105, 17);
        QTest::newRow("CheckBox1") << "CheckBox1" << QRect(16, 16, 217, 17);
        QTest::newRow("Button1") << "Button1" << QRect(256, 96, 65, 25);
        // The two share one rectangle, which works because only one of them is visible at a time.
        QTest::newRow("Button2, on Button1's place") << "Button2" << QRect(256, 96, 65, 25);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        const TControl *control = fixture.ByName(name);
        QVERIFY(control);
        // A negative width marks a label to be measured. It is filled in before the comparison, so
        // only controls that are a TLabel may carry -1 in the table.
        if (rect.width() < 0) {
            const auto *label = dynamic_cast<const TLabel *>(control);
            QVERIFY(label);
            rect.setWidth(Advance(*label, Utf8(label->Caption())));
        }
        // Qt's geometry and the control's own Left, Top, Width and Height are two views of one
        // rectangle, and both must match.
        QCOMPARE(control->Widget().geometry(), rect);
        QCOMPARE(QRect(control->Left(), control->Top(), control->Width(), control->Height()), rect);
    }

    void window()
    {
        TForm1 &form = *fixture.form;
        // The global pointer has to refer to the form the fixture opened.
        QCOMPARE(Form1, &form);
        QCOMPARE(Utf8(form.Caption()), QStringLiteral("Генератор случайных чисел ..."));
        QCOMPARE(form.windowTitle(), QStringLiteral("Генератор случайных чисел ..."));
        QCOMPARE(QRect(form.Left(), form.Top(), form.Width(), form.Height()),
                 QRect(200, 103, 344, 156));
        // Width() and Height() count a frame that Qt's size() leaves out: 344 - 8 = 336 and 156 -
        // 27 = 129.
        QCOMPARE(form.size(), QSize(336, 129));
        QCOMPARE(form.pos(), QPoint(200, 103)); // no window manager: no frame
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.windowState(), Qt::WindowNoState);
        QCOMPARE(form.PixelsPerInch(), 96);
        QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 192, 192));
        const QScrollArea *box = form.ScrollBox();
        // The range reaches to the outermost control edges: Label3 ends at 328 + 3 = 331, the
        // buttons at 96 + 25 = 121. Both fit into 336 by 129, so no scroll bar appears.
        QCOMPARE(form.ScrollRange(), QSize(331, 121));
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        QVERIFY(!box->verticalScrollBar()->isVisible());
    }

    void initialState()
    {
        TForm1 &form = *fixture.form;
        QCOMPARE(fixture.Focused(), QStringLiteral("BitBtn1"));
        QCOMPARE(form.ActiveControl(), &form.BitBtn1->Widget());
        // Enabled() is the control's own property and isEnabled() is Qt's; they are checked in
        // pairs so that neither can drift from the other. Button2's visibility is treated the same
        // way below.
        QVERIFY(!form.Label2->Enabled());
        QVERIFY(!form.Label2->isEnabled());
        QVERIFY(!form.Edit2->Enabled());
        QVERIFY(!form.Edit2->isEnabled());
        QVERIFY(!form.CheckBox1->Checked());
        // This global has to agree with the unticked CheckBox1 when the window opens.
        QVERIFY(!CustomBound);
        QCOMPARE(form.Edit1->Text(), std::string());
        QCOMPARE(form.Edit2->Text(), std::string());
        for (TLabel *label : {form.Label3, form.Label4, form.Label5, form.Label6, form.Label7})
            QCOMPARE(label->Caption(), std::string());
        QVERIFY(form.Button1->isVisible());
        QVERIFY(!form.Button2->isVisible());
        QVERIFY(!form.Button2->Visible());
        // The focused BitBtn1 alone is active and drawn as the default button.
        QVERIFY(form.BitBtn1->isDefault());
        QVERIFY(!form.BitBtn2->isDefault());
        QVERIFY(!form.Button1->isDefault());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The font's pixel size, not the height of the control. Only the two plain buttons use the
        // smaller font.
        QTest::addColumn<int>("height");
        QTest::newRow("Label1") << "Label1"
                                << "Результат:" << 13;
        QTest::newRow("Label2") << "Label2"
                                << "Границы числа:" << 13;
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "Пуск" << 13;
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "Инициализация" << 13;
        QTest::newRow("CheckBox1") << "CheckBox1"
                                   << "Изменить границу" << 13;
        QTest::newRow("Edit1") << "Edit1"
                               << "" << 13;
        QTest::newRow("Edit2") << "Edit2"
                               << "" << 13;
        QTest::newRow("Label3") << "Label3"
                                << "" << 13;
        QTest::newRow("Button1 in font B") << "Button1"
                                           << "About" << 11;
        QTest::newRow("Button2 in font B") << "Button2"
                                           << "<<" << 11;
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, height);
        TControl *control = fixture.ByName(name);
        QVERIFY(control);
        // Each kind of control gives out its text through its own type, so the casts pick the
        // right accessor. TCustomButton covers both the plain and the bitmap buttons.
        std::string shown;
        if (auto *label = dynamic_cast<TLabel *>(control))
            shown = label->Caption();
        else if (auto *button = dynamic_cast<TCustomButton *>(control))
            shown = button->Caption();
        else if (auto *check = dynamic_cast<TCheckBox *>(control))
            shown = check->Caption();
        else if (auto *edit = dynamic_cast<TEdit *>(control))
            shown = edit->Text();
        QCOMPARE(Utf8(shown), text);
        const QFont font = control->Widget().font();
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pixelSize(), height);
        QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
    }

    // An empty label is one blank of font A: 3 x 15 here; a text takes its
    // advance (-1 below), tabs jump to the next stop of eight average
    // characters: every 56 pixels in font A (average width 7; "b" is 7
    // wide, "Random number" 87).
    void labelSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << "" << true << 3;
        QTest::newRow("one blank") << " " << true << 3;
        QTest::newRow("about line") << "Генератор случайных чисел" << true << -1;
        // The run before the tab only has to end before the first stop at 56, and then "b" adds
        // its 7.
        QTest::newRow("tab after a short run") << "a\tb" << true << 56 + 7;
        QTest::newRow("tab first") << "\tb" << true << 56 + 7;
        // At 87 the run is already past 56, so the tab goes to the next stop, 2 * 56 = 112.
        QTest::newRow("tab after a run past the first stop")
            << "Random number\tb" << true << 112 + 7;
        QTest::newRow("two tabs") << "a\t\tb" << true << 112 + 7;
        // A trailing tab counts in full, although nothing is drawn after it.
        QTest::newRow("tab last") << "a\t" << true << 56;
        QTest::newRow("disabled keeps its size") << "Границы числа:" << false << -1;
    }

    void labelSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(int, width);
        // One label serves all rows. It is empty at the start and stands at (328, 8), so only the
        // width should differ between rows.
        TLabel &label = *fixture.form->Label3;
        label.SetEnabled(enabled);
        label.SetCaption(FromQString(text));
        // A plain advance knows nothing of tab stops, so only texts without tabs may use -1.
        if (width < 0)
            width = QFontMetrics(label.font()).horizontalAdvance(text);
        QCOMPARE(label.geometry(), QRect(328, 8, width, 15));
        QCOMPARE(label.text(), text); // what accessibility reads
    }

    // Positions are scaled edge by edge, and a width is the difference of two rounded edges. At
    // 120 dpi BitBtn1 runs from 8 * 1.25 = 10 to 97 * 1.25 = 121.25, rounded to 121, hence 111
    // wide. Scaling the width by itself could be off by a pixel.
    void scaled_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("bitBtn1");
        QTest::addColumn<int>("fontA");
        QTest::addColumn<int>("fontB");
        QTest::addColumn<QPoint>("label3");
        QTest::newRow("96 dpi, as stored")
            << 96 << QSize(344, 156) << QRect(8, 96, 89, 25) << 13 << 11 << QPoint(328, 8);
        QTest::newRow("120 dpi") << 120 << QSize(430, 195) << QRect(10, 120, 111, 31) << 17 << 15
                                 << QPoint(410, 10);
        // 1.5 times: edges 145.5 and 181.5 round up, fonts 6.5 and 5.5 points too.
        QTest::newRow("144 dpi, halves away from zero")
            << 144 << QSize(516, 234) << QRect(12, 144, 134, 38) << 22 << 18 << QPoint(492, 12);
    }

    void scaled()
    {
        QFETCH(int, density);
        QFETCH(QSize, outer);
        QFETCH(QRect, bitBtn1);
        QFETCH(int, fontA);
        QFETCH(int, fontB);
        QFETCH(QPoint, label3);
        // init has already opened a window at the usual density. The override has to be in place
        // before the window is created, so it is closed and opened again.
        fixture.Close();
        OverrideDisplayDensity(density);
        QVERIFY(fixture.Open());
        TForm1 &form = *fixture.form;
        QCOMPARE(form.PixelsPerInch(), density);
        QCOMPARE(QSize(form.Width(), form.Height()), outer);
        // The frame allowance stays 8 by 27 at every density, and so does the window's position
        // checked next; only the contents and the outer size grow.
        QCOMPARE(form.size(), outer - QSize(8, 27));
        QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(200, 103));
        QCOMPARE(form.BitBtn1->geometry(), bitBtn1);
        QCOMPARE(form.Label1->font().pixelSize(), fontA);
        QCOMPARE(form.Edit1->font().pixelSize(), fontA);
        QCOMPARE(form.Button1->font().pixelSize(), fontB);
        const QFontMetrics metrics(form.Label3->font());
        // Measured instead of tabled, because the blank's width and the line height depend on the
        // scaled font.
        QCOMPARE(form.Label3->size(), QSize(metrics.horizontalAdvance(' '), metrics.height()));
        QCOMPARE(form.Label3->pos(), label3);
        QVERIFY(!form.ScrollBox()->horizontalScrollBar()->isVisible());
    }
};

WINDOW_TEST_MAIN(TestForm1Layout)
#include "tests/Unit1/tst_form1_layout.moc"
