// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The pictures that the program embeds, by ids that both builds map: the Qt
// build to its resource paths, the Windows build to its resource names.
namespace Pictures {

enum class Picture
{
    None,
    Icon,      // the window and application icon, 32 x 32, 16 colours
    Logo,      // the logo, 64 x 64, 16 colours
    GlyphStrip // the glyph strip of the bitmap buttons, 36 x 18, 24-bit
};
using enum Picture;

// The file each picture is drawn into (resources/), empty for None.
constexpr std::string_view FileName(Picture picture)
{
    switch (picture) {
    case Icon:
        return "mainicon.png";
    case Logo:
        return "logo.bmp";
    case GlyphStrip:
        return "glyph.bmp";
    case None:
        break;
    }
    return {};
}

} // namespace Pictures
