// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Scaling.h"

// The primary screen's density as Qt would have scaled to it (QtScaling.h), in
// the pixels the program draws in and rounded, or the density that a test
// has put in its place.
int DisplayDensity();

// Makes DisplayDensity() return this density; 0 goes back to the screen's.
void OverrideDisplayDensity(int density);

// A form keeps to its own pixel sizes and scales itself by the rule above, so
// Qt must not scale on top: neither by the screen's density nor by a factor
// from the environment. What the environment asked of Qt's scaling is kept
// for DisplayDensity(). Where the window system scales by a ratio of its own
// (a Wayland output's scale, known before Qt starts), Qt is told to undo it.
// platformDotsPerInch, when given, tells the density that Qt's platform will
// report (0 when unknown); it is asked only where Qt's density cannot be set
// without it. Call before the application object exists; the program, its
// tests and its benchmarks all start Qt so.
void SwitchOffQtScaling(int windowSystemRatio = 1, int (*platformDotsPerInch)() = nullptr);
