// SPDX-License-Identifier: MIT
#include "app/core/ApplicationTitle.h"

#include "controls/core/Cp1251.h"

namespace {
// Cuts a path down to a title and keeps one title for the whole program in a function-local
// static. It is made on first use, so it exists whatever order other statics are initialised in.
Text &StoredTitle()
{
    static Text title;
    return title;
}
} // namespace

Text FileNameOfPath(std::string_view path, std::string_view separators)
{
    const std::size_t lastSeparator = path.find_last_of(separators);
    if (lastSeparator != std::string_view::npos)
        path.remove_prefix(lastSeparator + 1);
    return Text(path);
}

Text TitleFromFileName(std::string_view fileName)
{
    Text title(fileName.substr(0, fileName.find('.')));
    if (title.size() > MaxTextLength)
        title.resize(MaxTextLength);
    // An empty title, as ".cfg" gives, has no front() to read; "NUMGEN.EXE" becomes "Numgen".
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
