// SPDX-License-Identifier: MIT
#pragma once

// The layout is stored for a display of 96 pixels per inch. On another
// density a form scales itself once, while it is created.
inline constexpr int DesignDensity = 96;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c);

// An edge (left, top, right or bottom) at the display's density.
int ScaleEdge(int edge, int density);

// The length from start to start + length once both edges are scaled: how a
// width or height scales with the place it starts at.
int ScaleExtent(int start, int length, int density);

// A font's character height at the display's density, rescaled through its
// size in points: the points it has at the display, times density / 96.
int ScaleFontHeight(int height, int density);
