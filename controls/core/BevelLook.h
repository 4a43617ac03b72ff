// SPDX-License-Identifier: MIT
#pragma once

// A bevel draws lines in the button-highlight and button-shadow colours,
// with no fill. A raised frame is a ridge round the rectangle: on the top and
// left a highlight line outside a shadow line, on the bottom and right a
// shadow line outside a highlight line (lowered swaps the colours). A left
// line is a highlight line at the left edge with a shadow line right of it,
// which a bevel one pixel wide does not show.
enum class TBevelShape
{
    Frame,
    LeftLine
};

enum class TBevelStyle
{
    Lowered,
    Raised
};

// A bevel's shape and style, as one column of a form's table.
struct TBevelLook
{
    TBevelShape shape = TBevelShape::Frame;
    TBevelStyle style = TBevelStyle::Lowered;
};
