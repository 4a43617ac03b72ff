// SPDX-License-Identifier: MIT
// What the main window draws, read back from its pixels: the fixed grey
// background, the bevels, the logo's strip, the edit boxes' frames, the
// disabled label, the glyphs and the default-button emphasis.
#include "resources/Pictures.h"
#include "resources/ResourcePath.h"
#include "tests/support/WindowFixture.h"

#include <QImage>

namespace {
// qRgb sets the alpha byte to 255, so a pixel must be made opaque before it is compared with
// these.
const QRgb Grey = qRgb(192, 192, 192);
const QRgb White = qRgb(255, 255, 255);
const QRgb Shadow = qRgb(128, 128, 128);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Olive = qRgb(128, 128, 0);

// Counts the pixels of an area that satisfy a predicate. The alpha byte is forced to 255 first, so
// that unused bits in a pixel can't spoil an exact match.
int Count(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &match)
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= and
    // not <.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixel(x, y) | 0xff000000u) ? 1 : 0;
    return n;
}

int Count(const QImage &image, const QRect &area, QRgb colour)
{
    return Count(image, area, [colour](QRgb c) { return c == colour; });
}

// The columns of an area that hold a pixel other than the button face.
std::pair<int, int> InkColumns(const QImage &image, const QRect &area)
{
    // -1 stands for "nothing found", so a blank area gives {-1, -1}, which callers have to rule
    // out before using the columns.
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if ((image.pixel(x, y) | 0xff000000u) != Grey) {
                // Columns are scanned from left to right, so first is set once while last moves
                // along: ink in columns 20 and 35 only gives {20, 35}.
                first = first < 0 ? x : first;
                last = x;
            }
    return {first, last};
}
} // namespace

class TestForm1Look : public QObject
{
    Q_OBJECT
    WindowFixture fixture;

    // Draws the form afresh on each call, so a test must make its changes before grabbing. The
    // image has the form's coordinates, which lets layout rectangles be used on it directly.
    QImage Grab() { return fixture.form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void init() { QVERIFY(fixture.Open()); }
    void cleanup() { fixture.Close(); }

    void pixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("background") << QPoint(2, 2) << Grey;
        QTest::newRow("background right of the logo") << QPoint(330, 100) << Grey;
        // Bevel1 covers columns 8 to 240 and rows 8 to 88. Its line is two pixels thick, so each
        // side is probed twice: on the outermost pixel and on the next one inwards, where the
        // colours swap.
        QTest::newRow("Bevel1 top: highlight outside") << QPoint(100, 8) << White;
        QTest::newRow("Bevel1 top: shadow inside") << QPoint(100, 9) << Shadow;
        QTest::newRow("Bevel1 left: highlight outside") << QPoint(8, 50) << White;
        QTest::newRow("Bevel1 left: shadow inside") << QPoint(9, 50) << Shadow;
        QTest::newRow("Bevel1 bottom: shadow outside") << QPoint(100, 88) << Shadow;
        QTest::newRow("Bevel1 bottom: highlight inside") << QPoint(100, 87) << White;
        QTest::newRow("Bevel1 right: shadow outside") << QPoint(240, 50) << Shadow;
        QTest::newRow("Bevel1 right: highlight inside") << QPoint(239, 50) << White;
        QTest::newRow("Bevel1 no fill") << QPoint(120, 30) << Grey;
        QTest::newRow("Bevel2 line top") << QPoint(248, 8) << White;
        QTest::newRow("Bevel2 line middle") << QPoint(248, 64) << White;
        QTest::newRow("Bevel2 line bottom, y = 120") << QPoint(248, 120) << White;
        QTest::newRow("nothing below Bevel2") << QPoint(248, 121) << Grey;
        QTest::newRow("no shadow right of Bevel2") << QPoint(249, 64) << Grey;
        // The picture is 64 by 64 in a control of 65 by 65 at (256, 8). That leaves column 320 and
        // row 72 uncovered, and the background must show there.
        QTest::newRow("logo strip, right") << QPoint(320, 40) << Grey;
        QTest::newRow("logo strip, bottom") << QPoint(290, 72) << Grey;
        QTest::newRow("logo strip, corner") << QPoint(320, 72) << Grey;
        // Edit1 covers (96, 64) to (232, 80). The sunken frame is drawn one pixel outside that
        // rectangle, at 95, 63 and 233, 81, and the black border on its own outermost pixels.
        QTest::newRow("Edit1 sunken frame, top-left outside") << QPoint(95, 63) << Shadow;
        QTest::newRow("Edit1 sunken frame, bottom-right outside") << QPoint(233, 81) << White;
        QTest::newRow("Edit1 sunken frame, bottom outside") << QPoint(150, 81) << White;
        QTest::newRow("Edit1 border inside") << QPoint(96, 64) << Black;
        QTest::newRow("Edit1 border, bottom-right") << QPoint(232, 80) << Black;
        QTest::newRow("Edit1 white inside") << QPoint(150, 72) << White;
        QTest::newRow("Edit2 disabled, still white") << QPoint(200, 48) << White;
        QTest::newRow("Edit2 border") << QPoint(128, 40) << Black;
        // BitBtn1 has the focus when the window opens, so its corner is black while the other
        // buttons show a white edge.
        QTest::newRow("BitBtn1 active: heavier frame") << QPoint(8, 96) << Black;
        QTest::newRow("BitBtn2 not active: highlight edge") << QPoint(104, 96) << White;
        QTest::newRow("Button1 not active: highlight edge") << QPoint(256, 96) << White;
    }

    void pixels()
    {
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        const QImage image = Grab();
        // Compared as QColor so that a failure prints readable colours; the constructor from QRgb
        // ignores alpha.
        QCOMPARE(QColor(image.pixel(at)), QColor(colour));
    }

    void logoAtNaturalSize()
    {
        // Brought to the same format as the grabbed image, since the two are compared whole.
        // Equality of every pixel rules out any stretching into the 65 by 65 control.
        const QImage logo =
            QImage(ResourcePath(Pictures::Logo)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(logo.size(), QSize(64, 64));
        const QImage shown = Grab().copy(256, 8, 64, 64);
        QCOMPARE(shown, logo);
    }

    void emptyLabelsCannotBeSeen()
    {
        const QImage image = Grab();
        for (const TLabel *label :
             {fixture.form->Label3, fixture.form->Label4, fixture.form->Label5,
              fixture.form->Label6, fixture.form->Label7})
            QCOMPARE(Count(image, label->geometry(), Grey), 3 * 15);
    }

    void disabledLabelIsGrey()
    {
        const QImage image = Grab();
        // Builds a predicate for Count that compares by brightness, because smoothed text has many
        // shades instead of one exact colour.
        const auto darker = [](QRgb threshold) {
            return [threshold](QRgb c) { return qGray(c) < qGray(threshold); };
        };
        // Three checks work together: the disabled text has nothing darker than mid grey, it is
        // still visibly there, and the enabled Label1 does reach near black, which shows that the
        // measure can tell them apart.
        QCOMPARE(Count(image, fixture.form->Label2->geometry(), darker(Shadow)), 0);
        QVERIFY(Count(image, fixture.form->Label2->geometry(), darker(qRgb(180, 180, 180))) > 20);
        QVERIFY(Count(image, fixture.form->Label1->geometry(), darker(qRgb(64, 64, 64))) > 20);
    }

    void glyphLeftOfCaptionCentred_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("BitBtn1") << "BitBtn1";
        QTest::newRow("BitBtn2") << "BitBtn2";
    }

    void glyphLeftOfCaptionCentred()
    {
        QFETCH(QString, name);
        auto *button = dynamic_cast<TBitBtn *>(fixture.ByName(name));
        QVERIFY(button);
        const QImage image = Grab();
        // Inside the button's bevel (3 pixels), where only glyph and caption draw.
        const QRect face = button->geometry().adjusted(3, 3, -3, -3);
        QVERIFY(Count(image, face, Green) > 10);
        QCOMPARE(Count(image, face, Olive), 0);
        int greenRight = -1;
        for (int x = face.left(); x <= face.right(); ++x)
            if (Count(image, QRect(x, face.top(), 1, face.height()), Green) > 0)
                greenRight = x;
        const auto [inkLeft, inkRight] = InkColumns(image, face);
        // The ink starts to the left of the last green column and goes on beyond it, so something
        // is drawn to the right of the glyph: the caption.
        QVERIFY(inkLeft >= 0 && greenRight > inkLeft && greenRight < inkRight);
        const int leftMargin = inkLeft - button->x();
        // The button's last column is x + width - 1, for BitBtn1 8 + 89 - 1 = 96. Both margins
        // thus count the free columns on their side, and centring allows a difference of up to 4
        // pixels.
        const int rightMargin = button->x() + button->width() - 1 - inkRight;
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 4,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
    }

    void disabledBitBtnShowsSecondImage()
    {
        fixture.form->BitBtn2->SetEnabled(false);
        const QImage image = Grab();
        // Leaving out the outer 3 pixels matters here, because the button's own edges could add
        // white and shadow pixels to the counts below.
        const QRect face = fixture.form->BitBtn2->geometry().adjusted(3, 3, -3, -3);
        QCOMPARE(Count(image, face, Green), 0);
        QVERIFY(Count(image, face, Shadow) > 5);
        QVERIFY(Count(image, face, White) > 5);
    }

    void bothBitBtnsEmphasisedOutsideButtons()
    {
        // Moving the focus off the buttons makes both BitBtns active. The corners probed here are
        // the ones pixels_data probes at the start, when BitBtn2's was still white; Button1's must
        // stay white.
        fixture.form->FocusControl(*fixture.form->Edit1);
        const QImage image = Grab();
        QCOMPARE(QColor(image.pixel(8, 96)), QColor(Black));
        QCOMPARE(QColor(image.pixel(104, 96)), QColor(Black));
        QCOMPARE(QColor(image.pixel(256, 96)), QColor(White));
    }
};

WINDOW_TEST_MAIN(TestForm1Look)
#include "tests/Unit1/tst_form1_look.moc"
