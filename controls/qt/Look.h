// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Colours.h"

#include <QColor>
#include <QPalette>

#include <string_view>

class QPainter;
class QRect;
class QStyle;

// The colour scheme the controls are drawn in: the classic light-grey 3-D
// look. The form's own background is fixed and does not follow the scheme.
namespace Look {
constexpr QColor Colour(TColour c)
{
    return QColor(c.red, c.green, c.blue);
}
inline const QColor FormBackground = Colour(Colours::FormBackground);
inline const QColor ButtonFace = Colour(Colours::ButtonFace);
inline const QColor ButtonHighlight = Colour(Colours::ButtonHighlight);
inline const QColor ButtonShadow = Colour(Colours::ButtonShadow);
inline const QColor DarkShadow = Colour(Colours::DarkShadow);
inline const QColor WindowColor = Colour(Colours::WindowColor);
inline const QColor WindowFrame = Colour(Colours::WindowFrame);
inline const QColor GrayText = Colour(Colours::GrayText);
inline const QColor FontColor = Colour(Colours::FontColor);
inline const QColor Highlight = Colour(Colours::Highlight);
inline const QColor HighlightText = Colour(Colours::HighlightText);

// The palette of every form and control, built from the colours above.
QPalette ClassicPalette();

// A 3-D edge one pixel wide round r: the top and left lines in one colour,
// then the bottom and right lines in the other.
void DrawFrame3D(QPainter &painter, const QRect &r, const QColor &topLeft,
                 const QColor &bottomRight);

// The classic "Windows" style when this Qt has it, else nullptr (the
// application's own style then stays). Shared by all forms, owned by the
// application object.
QStyle *ClassicStyle();

// Makes the controls' face the application's default font; called before the
// first control is made. An edit box lays out its empty text in the default
// font while it is made, before its own font applies, and a second face would
// be loaded for that alone. Message boxes and menus keep the font the system
// gave the application.
void UseFaceByDefault(std::string_view name, int height);
} // namespace Look
