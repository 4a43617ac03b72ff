// SPDX-License-Identifier: MIT
// The pictures themselves are compiled into an object library of their own
// (qt_add_resources does that for a static target), which travels with
// `resources` to every program that links it. This file gives the library a
// translation unit of its own, so that it builds without depending on the
// sources other tools happen to add to it.

#include "resources/ResourcePath.h"

QString ResourcePath(Pictures::Picture picture)
{
    const std::string_view name = Pictures::FileName(picture);
    if (name.empty())
        return {};
    return QStringLiteral(":/resources/") +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
