// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>

#include "resources/Pictures.h"

#include <string_view>

// The program's pictures are embedded resources in formats that Qt reads
// itself (".png", ".bmp"), where resources/ResourcePath.h says. They are read as the format their
// name ends in, with no probing of the contents, so Qt neither tries nor loads any of its image
// format plugins. A missing or unreadable picture comes back null.
QImage LoadResourceImage(std::string_view path);

// The same picture as a pixmap, decoded once per path: later calls share the
// first one's pixels (the window icon, the application icon and the glyph
// strip of every bitmap button are the same few pictures).
QPixmap LoadResourcePixmap(Pictures::Picture picture);
