// SPDX-License-Identifier: MIT
// Qt's own texts follow the user's locale, the program's do not: in the
// program's application object, the result box's menu reads in the language
// that EXPECTED_LANGUAGE names (the test runs under LANG=ru_RU.UTF-8 and
// under LC_ALL=C), and the window's captions and the error box's button are
// the same under either.
#include "Unit1/Unit1.h"
#include "app/Application.h"
#include "app/StopBox.h"
#include "controls/Cp1251.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

namespace {
// The menu's items as the user reads them: without the accelerator's
// ampersand and the shortcut after the tab.
QStringList ItemTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}
} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void editMenuInTheLocalesLanguage()
    {
        const QByteArray language = qgetenv("EXPECTED_LANGUAGE");
        const QStringList expected =
            language == "ru"
                ? QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                              "Копировать",        "Вставить",           "Удалить",
                              "Выделить всё"}
                : QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        QVERIFY2(language == "ru" || language == "en", "EXPECTED_LANGUAGE is ru or en");

        QWidget &box = Form1->Edit1->Widget();
        const QPoint inside = box.rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, box.mapToGlobal(inside));
        QApplication::sendEvent(&box, &rightClick);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(ItemTexts(*menu), expected);
        menu->close();
    }

    void programTextsStayRussian()
    {
        QCOMPARE(ToQString(Form1->Caption()), QStringLiteral("Генератор случайных чисел ..."));
        QCOMPARE(ToQString(Form1->BitBtn1->Caption()), QStringLiteral("Пуск"));
        QCOMPARE(ToQString(Form1->BitBtn2->Caption()), QStringLiteral("Инициализация"));
        QCOMPARE(ToQString(Form1->CheckBox1->Caption()), QStringLiteral("Изменить границу"));
        QCOMPARE(ToQString(Form1->Button1->Caption()), QStringLiteral("About"));
        // The error box's one button is the box's own "OK" in either.
        const StopBox box(Text("numgen"), Text("text"));
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().front()->text(), QStringLiteral("OK"));
    }
};

int main(int argc, char *argv[])
{
    TApplication application;
    Form1 = &application.CreateForm<TForm1>();
    Form1->Show();
    if (!QTest::qWaitForWindowActive(Form1))
        return 1;
    TestQtTranslations test;
    const int result = QTest::qExec(&test, argc, argv);
    application.DestroyForms();
    return result;
}

#include "tests/app/tst_qt_translations.moc"
