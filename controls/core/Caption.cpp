// SPDX-License-Identifier: MIT
#include "controls/core/Caption.h"

void TCaptioned::SetCaption(std::string_view caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    ShowCaption(caption_);
}
