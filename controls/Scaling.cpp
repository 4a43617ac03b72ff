// SPDX-License-Identifier: MIT
#include "controls/Scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <cmath>
#include <cstdint>

namespace {
// Scales stored measures with rounded integer arithmetic. A positive override takes precedence
// over the primary screen's density, and 96 serves when there is no screen.
int densityOverride = 0;
}

int MulDivRound(int a, int b, int c)
{
    const std::int64_t numerator = std::int64_t{a} * b;
    // Needs a positive c: 5 * 1 / 2 becomes (10 + 2) / 4 = 3, and -5 gives -3.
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
    // Each step rounds: height 13 at 120 gives 8 points, then 10, then 17 pixels, where direct
    // scaling gives 16.
    const int pointsAtDisplay = MulDivRound(height, 72, density);
    const int points = MulDivRound(pointsAtDisplay, density, DesignDensity);
    return MulDivRound(points, density, 72);
}

int DisplayDensity()
{
    if (densityOverride > 0)
        return densityOverride;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    return DesignDensity;
}

void OverrideDisplayDensity(int density)
{
    densityOverride = density;
}

void SwitchOffQtScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
}
