// SPDX-License-Identifier: MIT
#include "app/shell/ApplicationTitle.h"

#include "controls/Cp1251.h"

#include <string_view>

namespace {
// A backslash is an ordinary character of a file name here.
constexpr std::string_view PathSeparators = "/";
} // namespace

Text ModuleFileName(QStringView executablePath)
{
    return FileNameOfPath(FromQString(executablePath), PathSeparators);
}

Text ApplicationTitleFromPath(QStringView executablePath)
{
    return TitleFromFileName(ModuleFileName(executablePath));
}
