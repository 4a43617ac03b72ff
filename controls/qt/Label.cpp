// SPDX-License-Identifier: MIT
#include "controls/Label.h"

#include "controls/Cp1251.h"
#include "controls/Form.h"
#include "controls/Look.h"
#include "controls/core/LabelLayout.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
std::u16string_view View(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

QString Run(std::u16string_view run)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(run.data()), qsizetype(run.size()));
}

// Lays out a label's line in its font: see LabelLayout.h.
template <class Draw> int LayOutLine(const QString &text, const QFontMetrics &metrics, Draw draw)
{
    return LabelLayout::LayOutLine(
        View(text), [&](std::u16string_view run) { return metrics.horizontalAdvance(Run(run)); },
        [&] { return metrics.averageCharWidth(); },
        [&](int x, std::u16string_view run) { draw(x, Run(run)); });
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

QSize TLabel::TextExtent(std::string_view text) const
{
    const QFontMetrics metrics = fontMetrics();
    const QString line = ToQString(LabelLayout::MeasuredText(text));
    const int width = LayOutLine(line, metrics, [](int, const QString &) {});
    return {width, metrics.height()};
}

void TLabel::AdjustBounds()
{
    if (Owner().Loading())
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
