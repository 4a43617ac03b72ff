// SPDX-License-Identifier: MIT
#include "app/shell/ApplicationTitle.h"

#include "controls/Cp1251.h"

#include <algorithm>

namespace {
// A Windows path may use either separator; elsewhere a backslash is an
// ordinary character of a file name.
bool IsPathSeparator(char c)
{
#if defined(Q_OS_WIN)
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

Text &StoredTitle()
{
    static Text title;
    return title;
}
} // namespace

Text ModuleFileName(QStringView executablePath)
{
    Text name = FromQString(executablePath);
    const auto lastSeparator = std::find_if(name.rbegin(), name.rend(), IsPathSeparator);
    name.erase(name.begin(), lastSeparator.base());
    return name;
}

Text ApplicationTitleFromPath(QStringView executablePath)
{
    Text title = ModuleFileName(executablePath);
    title = title.substr(0, title.find('.'));
    if (title.size() > MaxTextLength)
        title.resize(MaxTextLength);
    if (!title.empty())
        title = title.front() + AnsiLower(title.substr(1));
    return title;
}

const Text &ApplicationTitle()
{
    return StoredTitle();
}

void SetApplicationTitle(Text title)
{
    StoredTitle() = std::move(title);
}
