// SPDX-License-Identifier: MIT
#include "app/platform/ExecutablePath.h"

#include <QFile>

#include <unistd.h>

QString ExecutablePath()
{
    // The link holds the path as bytes in the file system's encoding.
    QByteArray buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), size_t(buffer.size()));
        if (length < 0)
            return {};
        if (length < buffer.size())
            return QFile::decodeName(buffer.left(length));
        buffer.resize(buffer.size() * 2);
    }
}
