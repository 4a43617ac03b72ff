// SPDX-License-Identifier: MIT
#pragma once

#include "app/platform/ExitCode.h"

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
