// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QScreen;

// The density that Qt 6 would draw a screen at, worked out the way Qt works it
// out, so that the program can switch Qt's own scaling off and still honour
// whatever the user or the desktop asked Qt for: Xft.dpi (or QT_FONT_DPI),
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS by screen name or in screen order,
// the rounding and DPI adjustment policies, a user's own
// QT_ENABLE_HIGHDPI_SCALING=0, and the window system's own pixel ratio (a
// Wayland output's scale). Qt 6 no longer reads QT_AUTO_SCREEN_SCALE_FACTOR.

// The densest display the layout is scaled for.
inline constexpr double MostDensity = 32767;

// What the environment asks of Qt's scaling, as Qt reads it.
struct QtScalingRequest
{
    bool enabled = true; // QT_ENABLE_HIGHDPI_SCALING, unless set to a number below 1
    double factor = 1;   // QT_SCALE_FACTOR
    QString screenFactors;
    QString roundingPolicy;
    QString dpiAdjustmentPolicy;

    static QtScalingRequest FromEnvironment();
};

// What Qt reports of a screen while its scaling is off.
struct QtScreenFacts
{
    double dotsPerInch = 96; // logical
    double pixelRatio = 1;   // the window system's own
    QString name;
    int index = 0; // in Qt's list of screens
};

// The screen's logical dots per inch times its device pixel ratio, as Qt
// would have them under this request.
double QtScaledDensity(const QtScalingRequest &request, const QtScreenFacts &screen);

// How Qt is started so that it draws in device pixels, at a device pixel
// ratio of 1, with its own scaling switched off (QT_ENABLE_HIGHDPI_SCALING=0).
// Qt then still applies a global factor and a factor for each screen: it
// scales by both, times the window system's ratio, and reports its logical
// density divided by the screen's factor. Chosen so that the scaling comes
// to 1 and, where the request scales every platform density by one factor,
// Qt's logical density is the one it would have scaled to, which its style
// sizes check boxes and frames by.
struct QtUnscaledStart
{
    double globalFactor = 1; // QT_SCALE_FACTOR
    double screenFactor = 1; // QT_SCREEN_SCALE_FACTORS, for every screen

    void PutInEnvironment() const;
    // What the platform reports of the screen, once Qt has so started.
    QtScreenFacts PlatformFacts(const QScreen &screen) const;
};

// Whether Qt would scale every platform density by one and the same factor:
// when the request gives no screen factors and lets Qt adjust its density.
bool ScalesUniformly(const QtScalingRequest &request);

// The start for the request on a window system of that ratio; where Qt would
// not scale uniformly, the density that the platform will report
// (platformDotsPerInch, 0 when unknown) makes Qt's logical density the first
// screen's, Qt's primary one.
QtUnscaledStart UnscaledStart(const QtScalingRequest &request, int windowSystemRatio,
                              double platformDotsPerInch = 0);
