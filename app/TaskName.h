// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

class QWidget;

// Gives the window the program's title as its task name: the label of the
// minimised program and its entry in the task list, not the window's caption.
// On X11 that is the icon name (WM_ICON_NAME and _NET_WM_ICON_NAME); the
// window class (WM_CLASS) comes from the application's name. Call again when
// the window's native window has been recreated.
void SetTaskName(QWidget *window, const Text &title);
