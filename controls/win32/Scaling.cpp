// SPDX-License-Identifier: MIT
#include "controls/Scaling.h"

#include "controls/Win.h"

namespace {
int densityOverride = 0;
}

int DisplayDensity()
{
    if (densityOverride > 0)
        return densityOverride;
    HDC screen = GetDC(nullptr);
    const int density = screen ? GetDeviceCaps(screen, LOGPIXELSY) : DesignDensity;
    if (screen)
        ReleaseDC(nullptr, screen);
    return density > 0 ? density : DesignDensity;
}

void OverrideDisplayDensity(int density)
{
    densityOverride = density;
}
