// SPDX-License-Identifier: MIT
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void LoadQtTranslations(QCoreApplication &application)
{
    // The translator lives as long as the application object, its parent.
    auto *translator = new QTranslator(&application);
    // The locale's user-interface languages in turn (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), qtbase_ru.qm for Russian.
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
