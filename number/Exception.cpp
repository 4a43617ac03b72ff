// SPDX-License-Identifier: MIT
#include "number/Exception.h"

#include <utility>

// An error carries at most MaxTextLength characters; a longer message keeps
// its beginning.
Exception::Exception(Text message) : message_(std::move(message))
{
    if (message_.size() > MaxTextLength) {
        message_.resize(MaxTextLength);
    }
}
