// SPDX-License-Identifier: MIT
#pragma once

#include "resources/Pictures.h"

struct HBITMAP__;
struct HICON__;

// The program's pictures are resources of the executable: the icon MAINICON
// and the bitmaps LOGO and GLYPHSTRIP. Each bitmap is loaded once and shared
// for the rest of the run; a missing one comes back null.
HBITMAP__ *LoadPictureBitmap(Pictures::Picture picture);

// The icon at a size the system asks for (its large or small icon size).
HICON__ *LoadPictureIcon(Pictures::Picture picture, int size);
