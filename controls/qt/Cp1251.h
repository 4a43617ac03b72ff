// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Cp1251.h"
#include "text/Text.h"

#include <QString>
#include <QStringView>

#include <string_view>

// The one bridge between the program's texts (single-byte code page 1251)
// and Qt's Unicode strings.

// Every byte has a character, except 0x98, which shows as U+FFFD.
QString ToQString(std::string_view text1251);

// Characters that code page 1251 cannot write become '?'; a surrogate pair
// counts as one character.
Text FromQString(QStringView text);
