// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Scaling.h"

// The system's vertical pixels per inch, or the density that a test has put
// in its place.
int DisplayDensity();

// Makes DisplayDensity() return this density; 0 goes back to the system's.
void OverrideDisplayDensity(int density);
