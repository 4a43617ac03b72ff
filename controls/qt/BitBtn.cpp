// SPDX-License-Identifier: MIT
#include "controls/BitBtn.h"

#include "controls/Cp1251.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/core/GlyphLayout.h"

#include <QBitmap>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Draws a push button whose glyph and caption are placed here, while the style paints the face and
// the focus frame. LoadGlyph cuts the strip into an enabled and a disabled image and masks out the
// transparent colour of each. paintEvent draws the face first, then glyph and caption over it, and
// the focus frame last.
QPixmap Transparent(QPixmap pixmap, const QColor &transparent)
{
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    return pixmap;
}
} // namespace

TBitBtn::TBitBtn(TForm &owner) : TCustomButton(owner) {}

void TBitBtn::LoadGlyph(Pictures::Picture picture)
{
    const QPixmap strip = LoadResourcePixmap(picture);
    const QColor transparent = Look::Colour(Colours::GlyphTransparent);
    // Clearing both images also drops a glyph loaded earlier.
    if (strip.isNull()) {
        glyph_ = disabledGlyph_ = QPixmap();
    } else {
        // The height gives the side of each square: a strip of 32 by 16 is cut at x = 0 and x =
        // 16.
        const int side = strip.height();
        glyph_ = Transparent(strip.copy(0, 0, side, side), transparent);
        disabledGlyph_ = Transparent(strip.copy(side, 0, side, side), transparent);
    }
    update();
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon leave the option so that the style draws neither; drawGlyphAndCaption places
    // them.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    drawGlyphAndCaption(painter, sunken);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        // Only the part common to all style options is copied, such as state and palette; the
        // rectangle is replaced next.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void TBitBtn::drawGlyphAndCaption(QPainter &painter, bool sunken)
{
    const QPixmap &glyph = Glyph(isEnabled());
    const QString caption = ToQString(Caption());
    const QFontMetrics metrics = fontMetrics();
    const int captionWidth = metrics.horizontalAdvance(caption);
    QRect area = rect();
    // Moving the whole area shifts glyph and caption together while the button is down.
    if (sunken)
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    const GlyphLayout::TPlaces places = GlyphLayout::Centre(
        area.left(), area.width(), glyph.isNull() ? 0 : glyph.width(), captionWidth);
    if (!glyph.isNull())
        painter.drawPixmap(places.glyphLeft, area.top() + (area.height() - glyph.height()) / 2,
                           glyph);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // drawText wants the baseline, not the top: in an area 25 high at top 0, a font of height 15
    // and ascent 12 gives 5 + 12 = 17.
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(places.captionLeft, baseline, caption);
}
