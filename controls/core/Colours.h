// SPDX-License-Identifier: MIT
#pragma once

// The colours the controls are drawn in, whatever the system's scheme: the
// classic light-grey 3-D look, so that a dark or high-contrast scheme never
// puts black text on black. The form's own background is fixed as well.
struct TColour
{
    unsigned char red, green, blue;
};

namespace Colours {
inline constexpr TColour FormBackground{192, 192, 192};
inline constexpr TColour ButtonFace{192, 192, 192};
inline constexpr TColour ButtonHighlight{255, 255, 255};
inline constexpr TColour ButtonShadow{128, 128, 128};
inline constexpr TColour DarkShadow{0, 0, 0};
inline constexpr TColour WindowColor{255, 255, 255};
inline constexpr TColour WindowFrame{0, 0, 0};
inline constexpr TColour GrayText{128, 128, 128};
inline constexpr TColour FontColor{0, 0, 0};
inline constexpr TColour Highlight{0, 0, 128};
inline constexpr TColour HighlightText{255, 255, 255};
// Pixels of this colour in a bitmap button's glyph show the button face.
inline constexpr TColour GlyphTransparent{128, 128, 0};
} // namespace Colours
