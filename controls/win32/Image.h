// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "resources/Pictures.h"

struct HBITMAP__;

// A picture box: the picture at its natural size from the top-left corner,
// neither stretched nor centred; the rest of the box shows the form's
// background.
class TImage : public TControl
{
public:
    explicit TImage(TForm &owner);

    // Loads the picture; a missing one leaves the box empty.
    void LoadPicture(Pictures::Picture picture);
    HBITMAP__ *Picture() const { return picture_; }

    void Paint(HDC__ *dc, int x, int y) const override;

private:
    HBITMAP__ *picture_ = nullptr;
};
