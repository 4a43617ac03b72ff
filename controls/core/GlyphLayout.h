// SPDX-License-Identifier: MIT
#pragma once

// A bitmap button's face: the glyph left of the caption, GlyphSpacing pixels
// between them, the block of both centred in the button.
namespace GlyphLayout {

inline constexpr int GlyphSpacing = 4;

struct TPlaces
{
    int glyphLeft;
    int captionLeft;
};

// glyphWidth 0: the button has no glyph, and the caption alone is centred.
constexpr TPlaces Centre(int left, int width, int glyphWidth, int captionWidth)
{
    const int glyphBlock = glyphWidth == 0 ? 0 : glyphWidth + GlyphSpacing;
    const int glyphLeft = left + (width - glyphBlock - captionWidth) / 2;
    return {glyphLeft, glyphLeft + glyphBlock};
}

} // namespace GlyphLayout
