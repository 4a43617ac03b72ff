// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <string_view>

// The program's title: the executable's file name up to its first full stop,
// every character but the first lower-cased, in code page 1251. It is the
// error box's caption and the name under which the system lists the program.

// The last component of a path: what follows the last of the separators
// (each build passes the characters its system ends a folder's name with).
Text FileNameOfPath(std::string_view path, std::string_view separators);

// The title for an executable's file name (no folders), at most 255
// characters.
Text TitleFromFileName(std::string_view fileName);

// The title derived when the application object was created; empty before.
const Text &ApplicationTitle();
void SetApplicationTitle(Text title);
