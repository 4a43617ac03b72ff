// SPDX-License-Identifier: MIT
#include "controls/BitBtn.h"

#include "controls/Picture.h"
#include "controls/Win.h"
#include "controls/core/GlyphLayout.h"

// Keeps a button's glyph strip and draws it with the caption. LoadGlyph measures the strip once,
// and DrawFace uses that side both to place the block and to pick the image.
void TBitBtn::LoadGlyph(Pictures::Picture picture)
{
    strip_ = LoadPictureBitmap(picture);
    BITMAP info{};
    // The images are square, so the height gives the side: a 32 by 16 strip yields 16.
    side_ = strip_ && GetObjectW(strip_, sizeof info, &info) ? int(info.bmHeight) : 0;
    Invalidate();
}

void TBitBtn::DrawFace(HDC dc, int width, int height, bool pressed) const
{
    const int shift = pressed ? 1 : 0;
    const GlyphLayout::TPlaces places = GlyphLayout::Centre(shift, width, side_, CaptionWidth(dc));
    if (strip_) {
        HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(source, strip_);
        TransparentBlt(dc, places.glyphLeft, shift + (height - side_) / 2, side_, side_, source,
                       Enabled() ? 0 : side_, 0, side_, side_,
                       ColourRef(Colours::GlyphTransparent));
        // The strip outlives this temporary context, so it is deselected before the context goes.
        SelectObject(source, old);
        DeleteDC(source);
    }
    DrawCaption(dc, places.captionLeft, shift, height);
}
