// SPDX-License-Identifier: MIT
#include "controls/core/Guard.h"

#include <utility>

namespace {
HandlerGuard &CurrentGuard()
{
    static HandlerGuard guard;
    return guard;
}
} // namespace

void SetHandlerGuard(HandlerGuard guard)
{
    CurrentGuard() = std::move(guard);
}

void RunHandler(const Handler &handler)
{
    if (!handler)
        return;
    try {
        if (const HandlerGuard &guard = CurrentGuard())
            guard(handler);
        else
            handler();
    } catch (...) {
        // The guard reports what it can; whatever still escapes it must not
        // unwind through the toolkit frames that called us.
    }
}
