// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/BevelLook.h"

// A bevel: lines in the button-highlight and button-shadow colours, with no
// fill, in a shape and style of BevelLook.h.
class TBevel : public TControl
{
public:
    explicit TBevel(TForm &owner);

    void SetShape(TBevelShape shape);
    void SetStyle(TBevelStyle style);

    void Paint(HDC__ *dc, int x, int y) const override;

private:
    TBevelShape shape_ = TBevelShape::Frame;
    TBevelStyle style_ = TBevelStyle::Lowered;
};
