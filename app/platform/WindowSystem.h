// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"

#include <string>

// Which window system the program starts on. Where an X display is named
// (DISPLAY), the program runs on X11, on a Wayland desktop through XWayland,
// so that its window keeps its place, its icon and its task name; native
// Wayland (WAYLAND_DISPLAY) is only the fallback for when no X display can be
// reached. A platform chosen explicitly through Qt's own QT_QPA_PLATFORM is
// left as it is.
//
// Call before the application object exists. Returns false when there is no
// display to start on at all.
bool ChooseWindowSystem();

// The ratio by which the window system itself scales what Qt draws, where
// Qt is to start on native Wayland: the scale of the compositor's first
// output (WaylandOutput.h). 1 elsewhere. Call after ChooseWindowSystem().
int WindowSystemPixelRatio();

// The logical density that Qt's platform will report, as far as it is known
// before Qt starts: QT_FONT_DPI, else on native Wayland QT_WAYLAND_FORCE_DPI or
// 96, on X11 Xft.dpi (SetUpXftDotsPerInch); 0 where unknown.
int PlatformDotsPerInch();

// One line that says why no window system could be reached, for standard
// error: the program's name, then for each window system that was tried what
// stood in the way.
std::string WindowSystemFailure();

// Writes WindowSystemFailure() to standard error. Safe to call from Qt's
// message handler while the application object is being made.
void ReportWindowSystemFailure();

// Where tearing the window system's connection down can hang the process,
// ends the process at once with exitCode; returns otherwise. Qt 6.4's native
// Wayland connection sometimes deadlocks in its own shutdown (its event
// thread waits for a read that no other thread will make), so there the
// program ends once its windows are gone, without destroying the
// connection; the compositor drops it with the process, and nothing is to
// be saved. Call after the windows are destroyed, before the application
// object is.
void EndBeforeConnectionTearDown(ExitCode exitCode);
