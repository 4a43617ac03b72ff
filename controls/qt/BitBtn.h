// SPDX-License-Identifier: MIT
#pragma once

#include "controls/CustomButton.h"

#include <QPixmap>

#include "resources/Pictures.h"

// A push button carrying a glyph left of its caption, the block of glyph and
// caption centred in the button. The glyph comes from a strip of two square
// images, the first for the enabled and the second for the disabled button;
// pixels of the strip's transparent colour show the button face.
class TBitBtn : public TCustomButton
{
public:
    explicit TBitBtn(TForm &owner);

    // Loads the strip. A missing picture leaves the button with its caption
    // only.
    void LoadGlyph(Pictures::Picture strip);
    const QPixmap &Glyph(bool enabled) const { return enabled ? glyph_ : disabledGlyph_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawGlyphAndCaption(QPainter &painter, bool sunken);

    QPixmap glyph_;
    QPixmap disabledGlyph_;
};
