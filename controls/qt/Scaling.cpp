// SPDX-License-Identifier: MIT
#include "controls/Scaling.h"

#include "controls/QtScaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <cmath>
#include <optional>

namespace {
int densityOverride = 0;
// What the environment asked of Qt's scaling before the program switched it
// off, and how Qt was then started.
std::optional<QtScalingRequest> askedOfQt;
QtUnscaledStart started;
} // namespace

int DisplayDensity()
{
    if (densityOverride > 0)
        return densityOverride;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DesignDensity;
    // Qt draws in device pixels unless it was started without the switch or
    // on a window system whose ratio could not be known beforehand.
    const double density =
        QtScaledDensity(askedOfQt.value_or(QtScalingRequest{}), started.PlatformFacts(*screen)) /
        screen->devicePixelRatio();
    if (!(density >= 1 && density <= MostDensity))
        return DesignDensity;
    return static_cast<int>(std::lround(density));
}

void OverrideDisplayDensity(int density)
{
    densityOverride = density;
}

void SwitchOffQtScaling(int windowSystemRatio, int (*platformDotsPerInch)())
{
    // A second start in the same process finds the environment as the first
    // one left it.
    if (!askedOfQt)
        askedOfQt = QtScalingRequest::FromEnvironment();
    const bool needsDensity = !ScalesUniformly(*askedOfQt) && platformDotsPerInch;
    started =
        UnscaledStart(*askedOfQt, windowSystemRatio, needsDensity ? platformDotsPerInch() : 0);
    started.PutInEnvironment();
}
