// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <QString>
#include <QStringView>

// The program's title: the executable's file name without its extension,
// every character but the first lower-cased, in code page 1251. It is the
// error box's caption and the name under which the desktop lists the program.
Text ApplicationTitleFromPath(QStringView executablePath);

// The full path of the running executable as the system reports it.
QString ExecutablePath();

// The executable's file name (last path component), in code page 1251.
Text ModuleFileName(QStringView executablePath);

// The title derived when the application object was created; empty before.
const Text &ApplicationTitle();
void SetApplicationTitle(Text title);
