// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include <string_view>

class QPainter;
class QRect;
class QStyle;

// The colour scheme the controls are drawn in: the classic light-grey 3-D
// look. The form's own background is fixed and does not follow the scheme.
namespace Look {
inline const QColor FormBackground{192, 192, 192};
inline const QColor ButtonFace{192, 192, 192};
inline const QColor ButtonHighlight{255, 255, 255};
inline const QColor ButtonShadow{128, 128, 128};
inline const QColor DarkShadow{0, 0, 0};
inline const QColor WindowColor{255, 255, 255};
inline const QColor WindowFrame{0, 0, 0};
inline const QColor GrayText{128, 128, 128};
inline const QColor FontColor{0, 0, 0};
inline const QColor Highlight{0, 0, 128};
inline const QColor HighlightText{255, 255, 255};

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
