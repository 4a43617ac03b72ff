// SPDX-License-Identifier: MIT
#include "app/shell/ApplicationTitle.h"

#include "controls/Cp1251.h"

#include <utility>

namespace {
Text &StoredTitle()
{
    static Text title;
    return title;
}
} // namespace

Text ModuleFileName(QStringView executablePath)
{
    Text name = FromQString(executablePath);
    // A backslash is an ordinary character of a Linux file name.
    name.erase(0, name.rfind('/') + 1);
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
