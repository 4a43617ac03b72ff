// SPDX-License-Identifier: MIT
#include "controls/Scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <cmath>

namespace {
int densityOverride = 0;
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
