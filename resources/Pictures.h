// SPDX-License-Identifier: MIT
#pragma once

// The pictures that this library embeds, by their paths in Qt's resource
// system (the files of CMakeLists.txt under its prefix).
namespace Pictures {

// The window and application icon, 32 x 32, 16 colours.
inline constexpr char Icon[] = ":/resources/mainicon.png";
// The logo, 64 x 64, 16 colours.
inline constexpr char Logo[] = ":/resources/logo.bmp";
// The glyph strip of the bitmap buttons, 36 x 18, 24-bit.
inline constexpr char GlyphStrip[] = ":/resources/glyph.bmp";

} // namespace Pictures
