// SPDX-License-Identifier: MIT
#pragma once

#include "resources/Pictures.h"

#include <QString>

// Where the Qt build embeds each picture: its file name under the prefix of
// CMakeLists.txt. Empty for Pictures::None.
QString ResourcePath(Pictures::Picture picture);
