// SPDX-License-Identifier: MIT
#include "controls/Image.h"

#include "controls/Picture.h"
#include "controls/Win.h"

#include <algorithm>

TImage::TImage(TForm &owner) : TControl(owner, false) {}

void TImage::LoadPicture(Pictures::Picture picture)
{
    picture_ = LoadPictureBitmap(picture);
    Invalidate();
}

void TImage::Paint(HDC dc, int x, int y) const
{
    BITMAP info{};
    if (!picture_ || !GetObjectW(picture_, sizeof info, &info))
        return;
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, picture_);
    BitBlt(dc, x, y, std::min(int(info.bmWidth), Width()), std::min(int(info.bmHeight), Height()),
           source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}
