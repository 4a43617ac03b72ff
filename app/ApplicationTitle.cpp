// SPDX-License-Identifier: MIT
#include "app/ApplicationTitle.h"

#include "controls/Cp1251.h"

#include <QFile>

#include <algorithm>

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <mach-o/dyld.h>
#else
#include <unistd.h>
#endif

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

// The static is built on first use, so the title can be stored while the application object's base
// class is still being constructed.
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
    // base() of the reverse iterator points just past the last separator, so "/opt/bin/numgen"
    // leaves "numgen". Without a separator it equals begin() and nothing is erased.
    name.erase(name.begin(), lastSeparator.base());
    return name;
}

Text ApplicationTitleFromPath(QStringView executablePath)
{
    Text title = ModuleFileName(executablePath);
    // The cut is at the first dot, so "NumGen.1.exe" becomes "NumGen". With no dot, find gives
    // npos and the whole name stays; a leading dot leaves an empty title.
    title = title.substr(0, title.find('.'));
    if (title.size() > MaxTextLength)
        title.resize(MaxTextLength);
    // front() needs at least one character, so an empty title skips this step. "NumGen" becomes
    // "Numgen".
    if (!title.empty())
        title = title.front() + AnsiLower(title.substr(1));
    return title;
}

QString ExecutablePath()
{
#if defined(Q_OS_WIN)
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        // A path that doesn't fit is cut and the buffer's full size returned, so only a smaller
        // length proves the path complete. Failure returns 0 and yields an empty string.
        if (length < buffer.size())
            return QString::fromWCharArray(buffer.data(), int(length));
        buffer.resize(buffer.size() * 2);
    }
#elif defined(Q_OS_MACOS)
    uint32_t size = 0;
    // Given no room, this call only stores the needed size, terminating zero included, for the
    // buffer below.
    _NSGetExecutablePath(nullptr, &size);
    QByteArray buffer(qsizetype(size), '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0)
        return {};
    return QFile::decodeName(buffer.constData());
#else
    // The link holds the path as bytes in the file system's encoding.
    QByteArray buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), size_t(buffer.size()));
        if (length < 0)
            return {};
        // readlink cuts a long path silently and adds no terminator, so a completely filled buffer
        // counts as too small and is doubled for another try.
        if (length < buffer.size())
            return QFile::decodeName(buffer.left(length));
        buffer.resize(buffer.size() * 2);
    }
#endif
}

const Text &ApplicationTitle()
{
    return StoredTitle();
}

void SetApplicationTitle(Text title)
{
    StoredTitle() = std::move(title);
}
