// SPDX-License-Identifier: MIT
#include "controls/Picture.h"

#include "controls/Win.h"

namespace {
const wchar_t *ResourceName(Pictures::Picture picture)
{
    switch (picture) {
    case Pictures::Icon:
        return L"MAINICON";
    case Pictures::Logo:
        return L"LOGO";
    case Pictures::GlyphStrip:
        return L"GLYPHSTRIP";
    case Pictures::None:
        break;
    }
    return nullptr;
}
} // namespace

HBITMAP LoadPictureBitmap(Pictures::Picture picture)
{
    static HBITMAP logo = nullptr;
    static HBITMAP strip = nullptr;
    HBITMAP *slot = picture == Pictures::Logo         ? &logo
                    : picture == Pictures::GlyphStrip ? &strip
                                                      : nullptr;
    if (!slot)
        return nullptr;
    if (!*slot)
        *slot = static_cast<HBITMAP>(LoadImageW(ProgramModule(), ResourceName(picture),
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return *slot;
}

HICON LoadPictureIcon(Pictures::Picture picture, int size)
{
    const wchar_t *name = ResourceName(picture);
    if (picture != Pictures::Icon || !name)
        return nullptr;
    // Shared: the system keeps one copy per size and never wants it freed.
    return static_cast<HICON>(LoadImageW(ProgramModule(), name, IMAGE_ICON, size, size, LR_SHARED));
}
