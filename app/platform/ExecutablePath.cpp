// SPDX-License-Identifier: MIT
#include "app/platform/ExecutablePath.h"

#include <QFile>

#if defined(Q_OS_MACOS)
#include <mach-o/dyld.h>
#else
#include <unistd.h>
#endif

QString ExecutablePath()
{
#if defined(Q_OS_MACOS)
    uint32_t size = 0;
    // With no room given, this call only stores the size needed, which the buffer for the second
    // call then gets.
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
        // A full buffer may hold a cut path, as readlink truncates without an error: 256 bytes
        // returned for 256 means another try with 512.
        if (length < buffer.size())
            return QFile::decodeName(buffer.left(length));
        buffer.resize(buffer.size() * 2);
    }
#endif
}
