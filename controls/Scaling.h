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
