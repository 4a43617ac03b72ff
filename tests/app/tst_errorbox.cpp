// SPDX-License-Identifier: MIT
// The error box of an escaped error: its text, caption, icon and button, the
// windows disabled while it is up, and the focus back where it was.
#include "app/shell/Application.h"
#include "app/shell/ErrorBox.h"
#include "controls/Cp1251.h"
#include "controls/core/Guard.h"
#include "number/Exception.h"
#include "tests/app/StandInForm.h"
#include "tests/support/BoxWatch.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {
const QList<QMessageBox::StandardButton> OkOnly = {QMessageBox::Ok};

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
        BoxWatch boxes;
        RunHandler([&] { throw EConvertError(FromQString(message)); });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const SeenBox seen = boxes.Seen().front();
        QVERIFY(seen.isMessageBox);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.caption, QString::fromUtf8(qgetenv("EXPECTED_CAPTION")));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, OkOnly); // one button, OK
        QVERIFY(!seen.buttonPictures);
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

        bool formEnabledDuringBox = true;
        BoxWatch boxes([&] { formEnabledDuringBox = form->isEnabled(); });
        RunHandler([] { throw Exception("failed"); });

        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        QVERIFY(!formEnabledDuringBox);
        QVERIFY(form->isEnabled());
        QVERIFY(!disabled.isEnabled());
        QVERIFY(hidden.isEnabled());
        QVERIFY(!hidden.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QTRY_VERIFY(form->edit->hasFocus());
        QCOMPARE(form->button->text(), QStringLiteral("Button")); // the window still works
    }

    // Disabled while the box waits, the window is drawn as before: its
    // controls are not greyed, and one that is disabled of its own stays grey.
    void theDisabledWindowKeepsItsLook()
    {
        auto *label = new QLabel(QStringLiteral("Disabled of its own"), form);
        label->setGeometry(120, 8, 190, 25);
        label->setEnabled(false);
        label->show();
        form->edit->setText(QStringLiteral("text"));
        QTRY_VERIFY(form->button->hasFocus());
        const QImage before = form->grab().toImage();

        QImage during;
        BoxWatch boxes([&] {
            QVERIFY(!form->isEnabled());
            during = form->grab().toImage();
        });
        RunHandler([] { throw Exception("failed"); });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        QCOMPARE(during, before);

        // In that picture the label's text is grey, the edit box's black.
        const auto darkest = [&](QWidget *widget) {
            int value = 255;
            const QRect area = widget->geometry();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    value = std::min(value, qGray(during.pixel(x, y)));
            }
            return value;
        };
        const QColor grey = label->palette().color(QPalette::Disabled, QPalette::WindowText);
        QVERIFY2(darkest(label) >= qGray(grey.rgb()) - 8, "the disabled label is not grey");
        QVERIFY2(darkest(form->edit) < 64, "the enabled edit box is greyed");
        QTRY_VERIFY(form->button->hasFocus());
        delete label;
    }

    void anObjectThatIsNotAnExceptionGetsTheFatalBoxAndTheProgramGoesOn()
    {
        BoxWatch boxes;
        RunHandler([] { throw std::runtime_error("boom"); });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const SeenBox seen = boxes.Seen().front();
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
        QCOMPARE(seen.buttons, OkOnly);
        QVERIFY(!seen.buttonPictures);
        QVERIFY(seen.staysOnTop);
        QVERIFY(seen.applicationModal);
        QVERIFY(form->isEnabled());
    }

    void anErrorInAnEventHandlerOutsideTheGuardIsCaughtByTheLastNet()
    {
        FailingObject failing;
        BoxWatch boxes;
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTRY_COMPARE(boxes.Seen().size(), std::size_t{1});
        QCOMPARE(boxes.Seen().front().text, QStringLiteral("not guarded."));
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
        bool downDuringBox = true;
        BoxWatch boxes([&] { downDuringBox = form->button->isDown(); });
        QTest::mousePress(form->button, Qt::LeftButton);
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        QVERIFY(boxes.Seen().front().text.startsWith(programError ? "pressed."
                                                                  : "Exception std::logic_error"));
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

#include "tests/app/tst_errorbox.moc"
