// SPDX-License-Identifier: MIT
#include "controls/core/Scaling.h"

#include <cstdint>

// Scales coordinates and font heights in whole numbers, every division going through MulDivRound.
int MulDivRound(int a, int b, int c)
{
    const std::int64_t numerator = std::int64_t{a} * b;
    // Adding c before halving rounds the magnitude, so c must be positive: 2 * 120 / 96 = 2.5
    // gives (480 + 96) / 192 = 3, and -2 gives -3.
    const std::int64_t twice = 2 * (numerator < 0 ? -numerator : numerator) + c;
    const std::int64_t magnitude = twice / (2 * std::int64_t{c});
    return static_cast<int>(numerator < 0 ? -magnitude : magnitude);
}

int ScaleEdge(int edge, int density)
{
    return MulDivRound(edge, density, DesignDensity);
}

int ScaleExtent(int start, int length, int density)
{
    return ScaleEdge(start + length, density) - ScaleEdge(start, density);
}

int ScaleFontHeight(int height, int density)
{
    // At density 120 a height of 13 becomes 8 points, then 10, then 17 pixels; scaling it directly
    // would give 16.
    const int pointsAtDisplay = MulDivRound(height, 72, density);
    const int points = MulDivRound(pointsAtDisplay, density, DesignDensity);
    return MulDivRound(points, density, 72);
}
