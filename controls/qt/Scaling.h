// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Scaling.h"

// The vertical pixels per inch of the primary screen, or the density that a
// test has put in its place.
int DisplayDensity();

// Makes DisplayDensity() return this density; 0 goes back to the screen's.
void OverrideDisplayDensity(int density);

// A form keeps to its own pixel sizes and scales itself by the rule above, so
// Qt must not scale on top: neither by the screen's density nor by a factor
// from the environment. Call before the application object exists; the
// program, its tests and its benchmarks all start Qt so.
void SwitchOffQtScaling();
