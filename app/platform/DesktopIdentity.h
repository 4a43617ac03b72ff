// SPDX-License-Identifier: MIT
#pragma once

class QGuiApplication;

// The program's application id, in reverse-DNS form: the name of its desktop
// entry (without ".desktop"), of its AppStream component and of its icon.
extern const char *const ApplicationId;

// Ties the program's windows to its desktop entry, so that a dock or task bar
// shows them under the entry's name and icon: on Wayland the app id of every
// window, on X11 the class part of WM_CLASS. The instance part of WM_CLASS
// and the task name stay the program's title. Call once, right after the
// application object is made and before any window is created.
void TieToDesktopEntry(QGuiApplication &application);
