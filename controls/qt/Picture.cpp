// SPDX-License-Identifier: MIT
#include "controls/Picture.h"

#include "resources/ResourcePath.h"

#include <QImageReader>
#include <QPixmapCache>
#include <QString>

namespace {
// Reads pictures in the format their path's suffix names and shares the decoded pixmaps through
// Qt's application-wide cache. LoadResourcePixmap asks the cache first and on a miss goes through
// LoadResourceImage, which takes the format from FormatOf. A path without a suffix or a failed
// read ends in a null result.
QString PathString(std::string_view path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

QByteArray FormatOf(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means the dot belongs to a directory: "a.b/c" has no format,
    // while "a/C.PNG" gives "png".
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return {};
    const std::string_view suffix = path.substr(dot + 1);
    return QByteArray(suffix.data(), static_cast<qsizetype>(suffix.size())).toLower();
}
} // namespace

QImage LoadResourceImage(std::string_view path)
{
    const QByteArray format = FormatOf(path);
    if (format.isEmpty())
        return {};
    QImageReader reader(PathString(path), format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap LoadResourcePixmap(Pictures::Picture picture)
{
    const QString path = ResourcePath(picture);
    if (path.isEmpty())
        return {};
    const QString key = QStringLiteral("numgen:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(LoadResourceImage(path.toStdString()));
    // A null pixmap is not cached, so a later call tries the read again.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}
