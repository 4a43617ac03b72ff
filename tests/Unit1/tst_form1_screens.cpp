// SPDX-License-Identifier: MIT
// The main window in every state that its actions reach, worked as a user
// works it, at 96, 120, 144, 192 and 288 pixels per inch: nothing scrolls,
// every visible control and every label's whole text stays inside the client
// area, and no two visible controls overlap unless the layout lays one over
// the other.
#include "tests/support/WindowFixture.h"

#include "controls/Cp1251.h"
#include "controls/Scaling.h"

#include <QHash>
#include <QScrollArea>
#include <QScrollBar>

#define CHECK_STATE(state)                                                                         \
    do {                                                                                           \
        const QString faults = Faulty(state);                                                      \
        QVERIFY2(faults.isEmpty(), qPrintable(faults));                                            \
    } while (false)

namespace {
// A label's text ends this far inside the client area's right edge (at 96
// pixels per inch, scaled like the layout), so that no About line touches
// the window's frame. An empty label is one blank, which nobody reads.
constexpr int LabelMargin = 8;

QString Describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a control draws: a label only its text's ink, as it has no fill of
// its own (so that lines of a large font may share a row of pixels, as they
// do at 144 pixels per inch); every other control its whole rectangle.
QRect Drawn(const TControl &control)
{
    const QWidget &widget = control.Widget();
    const auto *label = dynamic_cast<const TLabel *>(&control);
    if (!label)
        return widget.geometry();
    const QString text = ToQString(label->Caption());
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics metrics = label->fontMetrics();
    return metrics.tightBoundingRect(text).translated(widget.x(), widget.y() + metrics.ascent());
}

// How the layout as it opens at 96 pixels per inch places two controls.
enum class Placing
{
    Apart,
    OneInside,
    Overlapping
};

Placing PlacingOf(const QRect &a, const QRect &b)
{
    if (!a.intersects(b))
        return Placing::Apart;
    if (a.contains(b) || b.contains(a))
        return Placing::OneInside;
    return Placing::Overlapping;
}
} // namespace

class TestForm1Screens : public QObject
{
    Q_OBJECT
    WindowFixture fixture;
    // Where the controls draw in the window as it opens at 96 pixels per
    // inch: the layout that decides which controls may overlap.
    QHash<QString, QRect> design;

    TForm1 &Form() const { return *fixture.form; }

    QHash<QString, QRect> DrawnPlaces() const
    {
        QHash<QString, QRect> rects;
        for (const TControl *control : Form().Controls())
            rects.insert(control->Widget().objectName(), Drawn(*control));
        return rects;
    }

    // What is wrong with the window as it stands now, one line a fault.
    QStringList Faults() const
    {
        TForm1 &form = Form();
        const int density = form.PixelsPerInch();
        const QRect client = form.rect();
        QStringList faults;
        const QScrollArea *box = form.ScrollBox();
        if (box->horizontalScrollBar()->isVisible() || box->verticalScrollBar()->isVisible())
            faults << QStringLiteral(
                          "a scroll bar shows in the client area %1 x %2 (range %3 x %4)")
                          .arg(client.width())
                          .arg(client.height())
                          .arg(form.ScrollRange().width())
                          .arg(form.ScrollRange().height());

        std::vector<const TControl *> visible;
        for (const TControl *control : form.Controls())
            if (control->Widget().isVisible())
                visible.push_back(control);

        for (const TControl *control : visible) {
            const QWidget &widget = control->Widget();
            const QRect shown(widget.mapTo(&form, QPoint(0, 0)), widget.size());
            if (!client.contains(shown))
                faults << QStringLiteral("%1 %2 is not inside the client area %3")
                              .arg(widget.objectName(), Describe(shown), Describe(client));
            if (const auto *label = dynamic_cast<const TLabel *>(control)) {
                const QString line = ToQString(label->Caption());
                const QSize text = label->TextExtent(label->Caption());
                const int room = client.width() - shown.left() - ScaleEdge(LabelMargin, density);
                if (!line.isEmpty() && (text.width() > room || text.width() > shown.width()))
                    faults << QStringLiteral(
                                  "%1 «%2» is %3 px wide from x = %4; the room to the "
                                  "client area's edge (%5) less the margin (%6) is %7 px")
                                  .arg(widget.objectName(), line)
                                  .arg(text.width())
                                  .arg(shown.left())
                                  .arg(client.width())
                                  .arg(ScaleEdge(LabelMargin, density))
                                  .arg(room);
                if (shown.top() + text.height() > client.height())
                    faults << QStringLiteral("%1 «%2» ends at y = %3, below the client area (%4)")
                                  .arg(widget.objectName(), line)
                                  .arg(shown.top() + text.height())
                                  .arg(client.height());
            }
        }

        for (std::size_t i = 0; i < visible.size(); ++i) {
            for (std::size_t j = i + 1; j < visible.size(); ++j) {
                const QString a = visible[i]->Widget().objectName();
                const QString b = visible[j]->Widget().objectName();
                const QRect drawnA = Drawn(*visible[i]);
                const QRect drawnB = Drawn(*visible[j]);
                const Placing stored = PlacingOf(design.value(a), design.value(b));
                if (stored != Placing::Overlapping && PlacingOf(drawnA, drawnB) != stored)
                    faults << QStringLiteral("%1 drawn at %2 and %3 at %4 overlap; the layout %5")
                                  .arg(a, Describe(drawnA), b, Describe(drawnB),
                                       stored == Placing::Apart ? "keeps them apart"
                                                                : "has one inside the other");
            }
        }
        return faults;
    }

    // The faults of the window in a state, named after it; empty when none.
    QString Faulty(const char *state) const
    {
        QStringList faults;
        for (const QString &fault : Faults())
            faults << QStringLiteral("%1 at %2 dpi: %3")
                          .arg(QLatin1String(state))
                          .arg(Form().PixelsPerInch())
                          .arg(fault);
        return faults.join('\n');
    }

private slots:
    void initTestCase()
    {
        OverrideDisplayDensity(DesignDensity);
        QVERIFY(fixture.Open());
        design = DrawnPlaces();
        fixture.Close();
    }

    void cleanup()
    {
        fixture.CloseExpectingNoBoxLeft();
        OverrideDisplayDensity(0);
    }

    void everyState_data()
    {
        QTest::addColumn<int>("density");
        for (int density : {96, 120, 144, 192, 288})
            QTest::newRow(qPrintable(QStringLiteral("%1 dpi").arg(density))) << density;
    }

    // The states that the five actions reach, in the order a user meets
    // them: the window as it opens, the bound switched on and typed, a
    // number drawn, the error box up for a bound that is no number, the
    // About panel open, and closed again.
    void everyState()
    {
        QFETCH(int, density);
        OverrideDisplayDensity(density);
        QVERIFY(fixture.Open());
        TForm1 &form = Form();
        QCOMPARE(form.PixelsPerInch(), density);
        CHECK_STATE("as it opens");

        fixture.Click(*form.CheckBox1);
        fixture.Type(*form.Edit2, "250");
        CHECK_STATE("bound switched on, 250 typed");

        fixture.Click(*form.BitBtn1);
        QCOMPARE(fixture.Result(), QStringLiteral("0"));
        CHECK_STATE("a number drawn");

        fixture.Type(*form.Edit2, "x");
        QString whileBoxUp;
        fixture.boxes = std::make_unique<BoxWatch>([&] { whileBoxUp = Faulty("error box up"); });
        fixture.Click(*form.BitBtn1);
        const std::vector<SeenBox> boxes = fixture.boxes->Take();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes.front().text, QStringLiteral("'250x' is not a valid integer value."));
        QVERIFY2(whileBoxUp.isEmpty(), qPrintable(whileBoxUp));

        // The widths themselves are the About tests' to check.
        const int closedWidth = form.Width();
        fixture.Click(*form.Button1);
        const int aboutWidth = form.Width();
        QVERIFY2(aboutWidth > closedWidth,
                 qPrintable(
                     QStringLiteral("About %1 wide, closed %2").arg(aboutWidth).arg(closedWidth)));
        CHECK_STATE("About open");

        fixture.Click(*form.Button2);
        QVERIFY(form.Width() < aboutWidth);
        CHECK_STATE("About closed again");
    }
};

WINDOW_TEST_MAIN(TestForm1Screens)
#include "tests/Unit1/tst_form1_screens.moc"
