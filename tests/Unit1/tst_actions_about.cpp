// SPDX-License-Identifier: MIT
// The About panel opened and closed as a user does it: the window's width
// (at every density), place and height, the five lines byte for byte in code
// page 1251 and their sizes, which button shows and where the focus lands,
// and the number controls left as they were.
#include "tests/support/WindowFixture.h"

#include "controls/Cp1251.h"
#include "controls/Scaling.h"

#include <QFontMetrics>

#include <array>
#include <string>

namespace {
constexpr int OpenedWidth = 344;
constexpr int AboutWidth = 536;
constexpr int ClosedWidth = 345;
constexpr int LabelLeft = 328;
constexpr std::array<int, 5> LabelTops = {8, 24, 40, 56, 80};

// The developer's name and address as the build fixed them (UTF-8).
std::string Ansi(const char *utf8)
{
    return FromQString(QString::fromUtf8(utf8));
}

// The five lines in code page 1251; "\xC0\xCA\xC0" is the Cyrillic "АКА".
std::array<std::string, 5> AboutLines()
{
    return {
        "\xC3\xE5\xED\xE5\xF0\xE0\xF2\xEE\xF0 \xF1\xEB\xF3\xF7\xE0\xE9\xED\xFB\xF5 "
        "\xF7\xE8\xF1\xE5\xEB",
        "\xC2\xE5\xF0\xF1\xE8\xFF 1.0",
        "\xD0\xE0\xE7\xF0\xE0\xE1\xEE\xF2\xF7\xE8\xEA: " + Ansi(NUMGEN_DEVELOPER_NAME),
        "\xC0\xCA\xC0 Rovizuv",
        "E-mail: " + Ansi(NUMGEN_DEVELOPER_EMAIL),
    };
}

// Notes, in order, when About or "<<" is shown or hidden.
class VisibilityLog : public QObject
{
public:
    explicit VisibilityLog(TForm1 &form) : about_(form.Button1), back_(form.Button2)
    {
        about_->installEventFilter(this);
        back_->installEventFilter(this);
    }

    QStringList Take() { return std::exchange(entries_, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            entries_ << QString(watched == about_ ? "Button1" : "Button2") +
                            (event->type() == QEvent::Show ? " shown" : " hidden");
        return false;
    }

private:
    QObject *about_;
    QObject *back_;
    QStringList entries_;
};
} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
    WindowFixture fixture;

    TForm1 &Form() const { return *fixture.form; }

    std::array<TLabel *, 5> AboutLabels() const
    {
        TForm1 &f = Form();
        return {f.Label3, f.Label4, f.Label5, f.Label6, f.Label7};
    }

    // Outer place and height as they were before the panel moved.
    void CheckFrame(int width, QPoint place, int height) const
    {
        TForm1 &form = Form();
        QCOMPARE(form.Width(), width);
        QCOMPARE(form.width(), width - TForm::FrameWidth);
        QCOMPARE(QPoint(form.Left(), form.Top()), place);
        QCOMPARE(form.Height(), height);
    }

    void CheckOpen(QPoint place, int height) const
    {
        TForm1 &form = Form();
        CheckFrame(AboutWidth, place, height);
        const std::array<std::string, 5> lines = AboutLines();
        const std::array<TLabel *, 5> labels = AboutLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            QCOMPARE(QByteArray::fromStdString(labels[i]->Caption()),
                     QByteArray::fromStdString(lines[i]));
            const QString shown = ToQString(lines[i]);
            QCOMPARE(labels[i]->text(), shown);
            const QFontMetrics metrics(labels[i]->font());
            QCOMPARE(
                labels[i]->geometry(),
                QRect(LabelLeft, LabelTops[i], metrics.horizontalAdvance(shown), metrics.height()));
        }
        QVERIFY(form.Button2->isVisible());
        QVERIFY(!form.Button1->isVisible());
        QCOMPARE(fixture.Focused(), QStringLiteral("Button2"));
        QCOMPARE(form.ActiveControl(), static_cast<QWidget *>(form.Button2));
        QVERIFY(form.Button2->isDefault()); // the focused button alone is active
    }

    void CheckClosed(QPoint place, int height) const
    {
        TForm1 &form = Form();
        CheckFrame(ClosedWidth, place, height);
        const std::array<TLabel *, 5> labels = AboutLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            QCOMPARE(QByteArray::fromStdString(labels[i]->Caption()), QByteArray());
            const QFontMetrics metrics(labels[i]->font());
            QCOMPARE(
                labels[i]->geometry(),
                QRect(LabelLeft, LabelTops[i], metrics.horizontalAdvance(' '), metrics.height()));
        }
        QVERIFY(form.Button1->isVisible());
        QVERIFY(!form.Button2->isVisible());
        QVERIFY(!form.Button1->hasFocus());
        QCOMPARE(fixture.Focused(), QStringLiteral("BitBtn1"));
        QCOMPARE(form.ActiveControl(), static_cast<QWidget *>(form.BitBtn1));
    }

private slots:
    void init() { QVERIFY(fixture.Open()); }

    void cleanup()
    {
        fixture.CloseExpectingNoBoxLeft();
        OverrideDisplayDensity(0);
    }

    // The user may have moved and resized the window first; About and "<<"
    // change its width only, and nothing of the number controls.
    void aboutAndBack_data()
    {
        QTest::addColumn<QPoint>("moveTo");   // null: left where it opened
        QTest::addColumn<int>("outerHeight"); // 0: left as it opened
        QTest::newRow("where it opened") << QPoint() << 0;
        QTest::newRow("moved") << QPoint(420, 310) << 0;
        QTest::newRow("moved and made taller") << QPoint(30, 20) << 300;
        QTest::newRow("made lower than its controls") << QPoint() << 100;
    }

    void aboutAndBack()
    {
        QFETCH(QPoint, moveTo);
        QFETCH(int, outerHeight);
        TForm1 &form = Form();
        QCOMPARE(form.Width(), OpenedWidth);

        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        fixture.Click(*form.CheckBox1);
        fixture.Type(*form.Edit2, "1000");

        if (!moveTo.isNull())
            form.move(moveTo);
        if (outerHeight != 0)
            form.resize(form.width(), outerHeight - TForm::FrameHeight);
        const QPoint place(form.Left(), form.Top());
        const int height = form.Height();
        QCOMPARE(place, moveTo.isNull() ? QPoint(200, 103) : moveTo);
        QCOMPARE(height, outerHeight != 0 ? outerHeight : 156);

        VisibilityLog log(form);
        // First by the mouse and Enter, then by Space and the mouse.
        fixture.Click(*form.Button1);
        CheckOpen(place, height);
        QCOMPARE(log.Take(), QStringList({"Button2 shown", "Button1 hidden"}));
        fixture.Press(Qt::Key_Return);
        CheckClosed(place, height);
        QCOMPARE(log.Take(), QStringList({"Button2 hidden", "Button1 shown"}));

        fixture.Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(fixture.Focused(), QStringLiteral("Button1"));
        fixture.Press(Qt::Key_Space);
        CheckOpen(place, height);
        QCOMPARE(log.Take(), QStringList({"Button2 shown", "Button1 hidden"}));
        fixture.Click(*form.Button2);
        CheckClosed(place, height);
        QCOMPARE(log.Take(), QStringList({"Button2 hidden", "Button1 shown"}));

        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        QVERIFY(form.CheckBox1->isChecked());
        QVERIFY(CustomBound);
        QVERIFY(form.Label2->isEnabled());
        QVERIFY(form.Edit2->isEnabled());
        QCOMPARE(form.Edit2->text(), QStringLiteral("1000"));
        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("31"));
    }

    // The widths scale as the window's own width does: the outer rectangle
    // from x = 200 to 200 + width, each edge rounded, halves away from zero.
    void widthsAtEveryDensity_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("about");
        QTest::addColumn<int>("closed");
        QTest::newRow("96 dpi, as stored") << 96 << 344 << 536 << 345;
        QTest::newRow("120 dpi: the closed edge 681.25 down") << 120 << 430 << 670 << 431;
        QTest::newRow("144 dpi: 817.5 up, 2 wider than opened") << 144 << 516 << 804 << 518;
        QTest::newRow("192 dpi") << 192 << 688 << 1072 << 690;
        QTest::newRow("288 dpi") << 288 << 1032 << 1608 << 1035;
    }

    void widthsAtEveryDensity()
    {
        QFETCH(int, density);
        QFETCH(int, opened);
        QFETCH(int, about);
        QFETCH(int, closed);
        fixture.Close();
        OverrideDisplayDensity(density);
        QVERIFY(fixture.Open());
        TForm1 &form = Form();
        QCOMPARE(form.Width(), opened);
        const QPoint place(form.Left(), form.Top());
        const int height = form.Height();
        for (int round = 0; round < 2; ++round) {
            fixture.Click(*form.Button1);
            CheckFrame(about, place, height);
            fixture.Click(*form.Button2);
            CheckFrame(closed, place, height);
        }
    }
};

WINDOW_TEST_MAIN(TestAbout)

#include "tests/Unit1/tst_actions_about.moc"
