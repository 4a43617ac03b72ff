// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <string_view>

// What a control that shows a caption (a label, a check box, a button) keeps
// of it: the caption in code page 1251, as it was set. Setting the caption
// that it has does nothing; a new one goes to the control's ShowCaption.
class TCaptioned
{
public:
    void SetCaption(std::string_view caption);
    const Text &Caption() const { return caption_; }

protected:
    TCaptioned() = default;
    ~TCaptioned() = default;
    TCaptioned(const TCaptioned &) = delete;
    TCaptioned &operator=(const TCaptioned &) = delete;

    // Shows a caption that differs from the one before.
    virtual void ShowCaption(const Text &caption) = 0;

private:
    Text caption_;
};
