// SPDX-License-Identifier: MIT
#pragma once

#include "controls/CustomButton.h"
#include "resources/Pictures.h"

struct HBITMAP__;

// A push button carrying a glyph left of its caption, the block of glyph and
// caption centred in the button. The glyph comes from a strip of two square
// images, the first for the enabled and the second for the disabled button;
// pixels of the strip's transparent colour show the button face.
class TBitBtn : public TCustomButton
{
public:
    explicit TBitBtn(TForm &owner) : TCustomButton(owner) {}

    // Loads the strip. A missing picture leaves the button with its caption
    // only.
    void LoadGlyph(Pictures::Picture strip);
    HBITMAP__ *GlyphStrip() const { return strip_; }
    // The side of the strip's square images, 0 without a strip.
    int GlyphSide() const { return side_; }

protected:
    void DrawFace(HDC__ *dc, int width, int height, bool pressed) const override;

private:
    HBITMAP__ *strip_ = nullptr;
    int side_ = 0;
};
