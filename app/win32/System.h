// SPDX-License-Identifier: MIT
#pragma once

// The shell's own view of the system's API, for its sources only.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "controls/core/Cp1251.h"
#include "text/Text.h"

#include <string>
#include <string_view>

// A text of the program (code page 1251) as the W functions take it.
inline std::wstring Wide(std::string_view text1251)
{
    const std::u16string utf16 = ToUtf16(text1251);
    return {utf16.begin(), utf16.end()};
}

inline Text FromWide(std::wstring_view text)
{
    return FromUtf16({reinterpret_cast<const char16_t *>(text.data()), text.size()});
}

// The full path of the running executable.
std::wstring ExecutablePath();
