// The error box of an escaped error: its text, caption, icon and button, the
// windows disabled while it is up, and the focus back where it was.
#include "Application.h"
#include "Cp1251.h"
#include "ErrorBox.h"
#include "Exception.h"
#include "Guard.h"
#include "StandInForm.h"

#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {
// What the box showed, noted while it was up.
struct SeenBox
{
    bool shown = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton *>::size_type buttonCount = 0;
    bool onlyOk = false;
    bool ownerless = false;
    bool applicationModal = false;
    bool staysOnTop = false;
    std::function<void()> whileShown;
};

// Answers the next box with OK once it is up, noting what it shows.
void AnswerNextBox(SeenBox &seen)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.buttonCount = box->buttons().size();
        seen.onlyOk = box->standardButtons() == QMessageBox::Ok;
        seen.ownerless = box->parentWidget() == nullptr;
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        seen.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (seen.whileShown)
            seen.whileShown();
        box->button(QMessageBox::Ok)->click();
        timer->deleteLater();
    });
    timer->start();
}

// An object whose event handling fails outside the layer's guard.
class FailingObject : public QObject
{
protected:
    void customEvent(QEvent *) override { throw EConvertError("not guarded"); }
};
} // namespace

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        form = new StandInForm;
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void cleanup() { delete form; }

    void showsTheMessageWithAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("bad bound") << "'abc' is not a valid integer value"
                                   << "'abc' is not a valid integer value.";
        QTest::newRow("full stop already") << "Ends with one."
                                           << "Ends with one..";
        QTest::newRow("cyrillic") << "Ошибка"
                                  << "Ошибка.";
    }
    void showsTheMessageWithAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        SeenBox seen;
        AnswerNextBox(seen);
        RunHandler([&] { throw EConvertError(FromQString(message)); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.caption, QString::fromUtf8(qgetenv("EXPECTED_CAPTION")));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        QVERIFY(seen.onlyOk);
        QVERIFY(seen.ownerless);
        QVERIFY(seen.applicationModal);
    }

    void disablesExactlyTheVisibleEnabledWindowsAndRestoresTheFocus()
    {
        StandInForm hidden;
        StandInForm disabled;
        disabled.setEnabled(false);
        disabled.show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->edit->setFocus();
        QTRY_VERIFY(form->edit->hasFocus());

        SeenBox seen;
        bool formEnabledDuringBox = true;
        seen.whileShown = [&] { formEnabledDuringBox = form->isEnabled(); };
        AnswerNextBox(seen);
        RunHandler([] { throw Exception("failed"); });

        QVERIFY(seen.shown);
        QVERIFY(!formEnabledDuringBox);
        QVERIFY(form->isEnabled());
        QVERIFY(!disabled.isEnabled());
        QVERIFY(hidden.isEnabled());
        QVERIFY(!hidden.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QTRY_VERIFY(form->edit->hasFocus());
        QCOMPARE(form->button->text(), QStringLiteral("Button")); // the window still works
    }

    void anObjectThatIsNotAnExceptionGetsTheFatalBoxAndTheProgramGoesOn()
    {
        SeenBox seen;
        AnswerNextBox(seen);
        RunHandler([] { throw std::runtime_error("boom"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("Application Error"));
        const QStringList lines = seen.text.split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Exception std::runtime_error in"));
        QVERIFY2(QRegularExpression(R"(^module \S+ at [0-9A-F]{4}:[0-9A-F]{4}\.$)")
                     .match(lines[1])
                     .hasMatch(),
                 qPrintable(lines[1]));
        QVERIFY(lines[1] != QStringLiteral("module x at 0000:0000."));
        QCOMPARE(lines[2], QStringLiteral("boom."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(seen.onlyOk);
        QVERIFY(seen.staysOnTop);
        QVERIFY(seen.applicationModal);
        QVERIFY(form->isEnabled());
    }

    void anErrorInAnEventHandlerOutsideTheGuardIsCaughtByTheLastNet()
    {
        FailingObject failing;
        SeenBox seen;
        AnswerNextBox(seen);
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTRY_VERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("not guarded."));
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }

    void aButtonHeldDownWhenTheHandlerFailsIsReleased_data()
    {
        QTest::addColumn<bool>("programError");
        QTest::newRow("error box") << true;
        QTest::newRow("fatal error box") << false; // the windows stay enabled
    }
    void aButtonHeldDownWhenTheHandlerFailsIsReleased()
    {
        QFETCH(bool, programError);
        // A handler that runs on the press, while the button is still down.
        QObject::connect(form->button, &QPushButton::pressed, form->button, [programError] {
            RunHandler([programError] {
                if (programError)
                    throw EConvertError("pressed");
                throw std::logic_error("pressed");
            });
        });
        SeenBox seen;
        bool downDuringBox = true;
        seen.whileShown = [&] { downDuringBox = form->button->isDown(); };
        AnswerNextBox(seen);
        QTest::mousePress(form->button, Qt::LeftButton);
        QVERIFY(seen.shown);
        QVERIFY(seen.text.startsWith(programError ? "pressed." : "Exception std::logic_error"));
        QVERIFY(!downDuringBox);
        QVERIFY(!form->button->isDown());
        QTest::mouseRelease(form->button, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }

private:
    StandInForm *form = nullptr;
};

int main(int argc, char *argv[])
{
    TApplication application;
    TestErrorBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorbox.moc"
