// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ApplicationTitle.h"
#include "text/Text.h"

#include <QStringView>

// The title rule (app/core) for a path as Qt gives it.
Text ApplicationTitleFromPath(QStringView executablePath);

// The executable's file name (last path component), in code page 1251.
Text ModuleFileName(QStringView executablePath);
