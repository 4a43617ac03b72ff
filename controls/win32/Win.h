// SPDX-License-Identifier: MIT
#pragma once

// The layer's own view of the system's API, for its sources only: the public
// headers forward-declare the few handle types they name.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The form's LoadIcon is the program's own.
#undef LoadIcon

#include "controls/core/Colours.h"
#include "controls/core/Cp1251.h"

#include <string>
#include <string_view>

// A text of the program (code page 1251) as the W functions take it.
inline std::wstring ToWide(std::string_view text1251)
{
    const std::u16string utf16 = ToUtf16(text1251);
    return std::wstring(utf16.begin(), utf16.end());
}

inline Text FromWide(std::wstring_view text)
{
    return FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.data()), text.size()));
}

constexpr COLORREF ColourRef(TColour c)
{
    return RGB(c.red, c.green, c.blue);
}

// The module the program's resources are in: the executable's.
inline HINSTANCE ProgramModule()
{
    return GetModuleHandleW(nullptr);
}
