// SPDX-License-Identifier: MIT
#include "controls/Label.h"

#include "controls/Cp1251.h"
#include "controls/Form.h"
#include "controls/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Measures and draws one line of text with its tabs expanded. The same layout walk serves
// TextExtent and paintEvent, so the size a label gives itself agrees with what it paints. Changes
// of caption, auto-size or enabled state go through AdjustBounds, which leaves the bounds alone
// while the form is loading or auto-size is off.
int TabStopWidth(const QFontMetrics &metrics)
{
    // At least 1, because LayOutLine divides by this width and takes 0 to mean that it has not
    // been measured yet.
    return std::max(1, TLabel::TabStopChars * metrics.averageCharWidth());
}

// Walks the text's runs between tabs: calls draw(x, run) for each run and
// returns the width of the whole line. The tab stop width is found only for
// a text with a tab in it.
template <class Draw> int LayOutLine(const QString &text, const QFontMetrics &metrics, Draw draw)
{
    int x = 0;
    int tabStop = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const QString run = text.mid(start, tab < 0 ? -1 : tab - start);
        draw(x, run);
        x += metrics.horizontalAdvance(run);
        if (tab < 0)
            return x;
        if (tabStop == 0)
            tabStop = TabStopWidth(metrics);
        // Goes to the next stop even when x already stands on one: with stops every 48 pixels, 50
        // moves to 96, and 48 moves to 96 too.
        x = (x / tabStop + 1) * tabStop;
        start = tab + 1;
    }
}
} // namespace

TLabel::TLabel(TForm &owner) : QLabel(owner.ClientWidget()), TControl(owner, *this, false)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void TLabel::ShowCaption(const Text &caption)
{
    setText(ToQString(caption));
    AdjustBounds();
    update();
}

void TLabel::SetFocusControl(TControl &control)
{
    setBuddy(&control.Widget());
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Switching on resizes the label at once; switching off keeps its present size.
    AdjustBounds();
}

QSize TLabel::TextExtent(std::string_view text) const
{
    const QFontMetrics metrics = fontMetrics();
    const QString line = text.empty() ? QStringLiteral(" ") : ToQString(text);
    const int width = LayOutLine(line, metrics, [](int, const QString &) {});
    return {width, metrics.height()};
}

void TLabel::AdjustBounds()
{
    if (!autoSize_ || Owner().Loading())
        return;
    const QSize extent = TextExtent(Caption());
    SetBounds(Left(), Top(), extent.width(), extent.height());
}

void TLabel::EnabledChanged()
{
    AdjustBounds();
    update();
}

void TLabel::paintEvent(QPaintEvent *)
{
    // No fill: the form's background shows around the text. Where a large
    // font's lines are taller than the rows they stand in, two labels share
    // a row of pixels, and a fill would erase the line above's descenders.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(isEnabled() ? Look::FontColor
                               : palette().color(QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    LayOutLine(ToQString(Caption()), metrics,
               [&](int x, const QString &run) { painter.drawText(x, metrics.ascent(), run); });
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    ClickOnRelease(*event);
}
