// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Qt's own texts, such as an edit box's menu, in the language of the user's
// locale, from Qt's translations where the system keeps them (Debian's
// qt6-translations-l10n). The program's own texts are Russian whatever the
// locale and pass through no translation. Without a translation for the
// locale, Qt's texts stay English.
void LoadQtTranslations(QCoreApplication &application);
