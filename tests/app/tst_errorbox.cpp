// SPDX-License-Identifier: MIT
// The error box of an escaped error: its text, caption, icon and button, the
// whole text shown on the screen, Ctrl+C, the frame, the windows disabled
// while it is up, and the focus back where it was. The test runs at the
// density EXPECTED_DENSITY names.
#include "app/platform/StopBox.h"
#include "app/shell/Application.h"
#include "app/shell/ErrorBox.h"
#include "controls/Cp1251.h"
#include "controls/Scaling.h"
#include "controls/core/Guard.h"
#include "number/Convert.h"
#include "number/Exception.h"
#include "tests/app/StandInForm.h"
#include "tests/support/BoxWatch.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {
// Lets handlers fail inside RunHandler and examines the box that comes up, through a BoxWatch made
// beforehand. Its callback runs while the box is up and reads what is gone afterwards, such as
// sizes, window flags and the disabled form; what the watch has recorded is compared once
// RunHandler is back. An Exception gets the error box with the program's caption, any other object
// the "Application Error" box. The caption and density to expect come from the environment, so one
// program serves several setups. Each test works on a new, active form.
const QList<QMessageBox::StandardButton> OkOnly = {QMessageBox::Ok};

// Adds ten digits at a time and cuts the surplus: for 224 it builds 230 and keeps the first 224.
QString Digits(int count)
{
    QString digits;
    while (digits.size() < count)
        digits += QStringLiteral("0123456789");
    return digits.left(count);
}

// Why the box up now does not show the whole of its lines inside the
// screen's available area with its OK button; empty when it does.
QString WholeTextFaults(const SeenBox &seen)
{
    // Has to run while the box is up, since it starts from the active modal widget. The text label
    // is found by the object name that QMessageBox gives it.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    auto *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
    QAbstractButton *ok = box ? box->button(QMessageBox::Ok) : nullptr;
    if (!label || !ok)
        return QStringLiteral("no message box with a text and an OK button");
    QStringList faults;
    // Laid out once, the box stays as it is.
    const QString shown = label->text();
    const QSize size = box->size();
    // Delivers the layout requests still waiting. If they change the text or the size, the box had
    // not come to rest.
    QCoreApplication::sendPostedEvents();
    if (label->text() != shown || box->size() != size)
        faults << QStringLiteral("the box lays itself out again and again");
    const QRect screen = box->screen()->availableGeometry();
    // The frame's geometry is used, so the title bar and borders have to lie on the screen too.
    if (!screen.contains(box->frameGeometry()))
        faults << QStringLiteral("box %1 x %2 at %3, %4 outside the screen's %5 x %6")
                      .arg(box->frameGeometry().width())
                      .arg(box->frameGeometry().height())
                      .arg(box->x())
                      .arg(box->y())
                      .arg(screen.width())
                      .arg(screen.height());
    const QRect inside = box->rect();
    if (!inside.contains(label->geometry()) || !inside.contains(ok->geometry()) || !ok->isVisible())
        faults << QStringLiteral("the text or OK lies outside the box");
    // A label smaller than its size hint draws only part of its text.
    if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height())
        faults << QStringLiteral("the text is cut: it needs %1 x %2, has %3 x %4")
                      .arg(label->sizeHint().width())
                      .arg(label->sizeHint().height())
                      .arg(label->width())
                      .arg(label->height());
    // The label draws the lines, each of them whole.
    QStringList drawn;
    for (QString line : seen.lines) {
        // The line feed goes before the blanks: "ab \n" becomes "ab " and then "ab". The other way
        // round the blank would stay.
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        drawn << line;
        const int width = label->fontMetrics().horizontalAdvance(line);
        if (width > label->contentsRect().width())
            faults << QStringLiteral("a line %1 wide in a text %2 wide: %3")
                          .arg(width)
                          .arg(label->contentsRect().width())
                          .arg(line);
    }
    // The accessible name is the text without the breaks put in for the width, so a screen reader
    // does not stop at them.
    if (label->accessibleName() != seen.text)
        faults << QStringLiteral("a screen reader reads %1").arg(label->accessibleName());
    // Compared as plain text, so a bound such as <b>250</b> has to stand in the label as it was
    // typed.
    if (label->text() != drawn.join(QLatin1Char('\n')))
        faults << QStringLiteral("the box draws %1, not its lines").arg(label->text());
    return faults.join(QLatin1Char('\n'));
}

// Three parts give four rules: one before each part and one after the last, each on its own line.
QString Rules(const QStringList &parts)
{
    const QString rule(27, QLatin1Char('-'));
    return rule + '\n' + parts.join('\n' + rule + '\n') + '\n' + rule + '\n';
}

// An object whose event handling fails outside the layer's guard.
class FailingObject : public QObject
{
protected:
    // QObject hands events of type QEvent::User and above to this method, so posting one is enough
    // to make it throw.
    void customEvent(QEvent *) override { throw EConvertError("not guarded"); }
};
} // namespace

// QtTest runs init() before and cleanup() after each row of each test, and takes the rows from the
// slot of the same name ending in _data.
class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    // The line counts expected further down depend on the density. When this check fails, QtTest
    // runs none of the tests.
    void initTestCase()
    {
        // The offscreen screen's density, from the test's platform options.
        QCOMPARE(DisplayDensity(), qEnvironmentVariableIntValue("EXPECTED_DENSITY"));
    }

    // Waits until the form is active, as the tests of focus and key presses need an active window
    // to start from.
    void init()
    {
        form = new StandInForm;
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Connections that a test made to the form's button go with it, so no handler is left for the
    // next row.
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
        // The watch is made first, because the box comes and goes within RunHandler.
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

    // A bound that is not a number comes back in the message, cut with it to
    // 255 characters; the box shows all of it, broken into lines where they
    // would be too wide, within the screen.
    void showsItsWholeTextWithinTheScreen_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<int>("lines");
        // Above 96 dots per inch the long texts need more lines: 224 digits take 6 instead of 4.
        const bool dense = DisplayDensity() > 96;
        QTest::newRow("short") << QStringLiteral("250x") << 1;
        QTest::newRow("markup, shown as typed") << QStringLiteral("<b>250</b>") << 1;
        QTest::newRow("224 digits") << Digits(224) << (dense ? 6 : 4);
        QTest::newRow("225 digits") << Digits(225) << (dense ? 6 : 4);
        QTest::newRow("255 digits") << Digits(255) << (dense ? 6 : 4);
        QTest::newRow("words") << QStringLiteral("один два три ").repeated(16) << (dense ? 5 : 3);
        QTest::newRow("cyrillic") << QStringLiteral("Ж").repeated(200) << (dense ? 8 : 5);
    }
    void showsItsWholeTextWithinTheScreen()
    {
        QFETCH(QString, bound);
        QFETCH(int, lines);
        const QString message = "'" + bound + "' is not a valid integer value";
        QString faults;
        // The callback names boxes inside its own initialiser. That is sound because it runs only
        // when a box comes up, after the watch has been built.
        BoxWatch boxes([&] { faults = WholeTextFaults(boxes.Seen().back()); });
        RunHandler([&] { TextToInteger(FromQString(bound)); });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const SeenBox seen = boxes.Seen().front();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // With 224 digits the message is 1 + 224 + 30 = 255 characters and stays whole. With 225
        // it loses its last letter, and with 255 digits only the quote and 254 digits are left.
        // The full stop follows in each case.
        QCOMPARE(seen.text, message.left(255) + '.');
        QCOMPARE(seen.lines.size(), lines);
    }

    void ctrlCCopiesTheCaptionTextAndButton_data()
    {
        QTest::addColumn<bool>("programError");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("key");
        QTest::newRow("error box") << true << QStringLiteral("abc") << QStringLiteral("Ctrl+C");
        QTest::newRow("wrapped, as one line") << true << Digits(224) << QStringLiteral("Ctrl+C");
        QTest::newRow("Ctrl+Insert") << true << QStringLiteral("abc") << QStringLiteral("Ctrl+Ins");
        // This box is raised by another exception type, so the row has no bound to put in a
        // message.
        QTest::newRow("fatal error box") << false << QString() << QStringLiteral("Ctrl+C");
    }
    void ctrlCCopiesTheCaptionTextAndButton()
    {
        QFETCH(bool, programError);
        QFETCH(QString, bound);
        QFETCH(QString, key);
        QString copied;
        bool shownAfterCopy = false;
        // A known text goes in first, so a key that copies nothing cannot pass on what an earlier
        // row left in the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("nothing copied"));
        BoxWatch boxes([&] {
            QWidget *box = QApplication::activeModalWidget();
            // The keys go to the widget with the focus, where a user's would arrive.
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
            copied = QApplication::clipboard()->text();
            shownAfterCopy = box->isVisible();
        });
        RunHandler([&] {
            if (!programError)
                throw std::runtime_error("boom");
            TextToInteger(FromQString(bound));
        });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const SeenBox seen = boxes.Seen().front();
        QVERIFY(shownAfterCopy); // the keys do not answer the box
        const QString caption =
            programError ? QString::fromUtf8(qgetenv("EXPECTED_CAPTION")) : "Application Error";
        // For an error box the expected text is the message without line breaks, so 224 digits
        // must be copied as one line although they are shown on several. The fatal box's text
        // holds an address that is not known beforehand, so the text seen is used.
        const QString text = programError ? "'" + bound + "' is not a valid integer value."
                                          : seen.text; // its own three lines
        QVERIFY(!text.isEmpty());
        QCOMPARE(copied, Rules({caption, text, QStringLiteral("OK")}));
    }

    // Both boxes ask for a dialog's frame: a title with a close button, no
    // minimise or maximise, a size of their own that the user cannot change.
    void aDialogsFrame()
    {
        for (const bool programError : {true, false}) {
            Qt::WindowFlags flags;
            QSize minimum, maximum;
            // Flags and sizes are copied in the callback, as the box can no longer be asked after
            // RunHandler returns.
            BoxWatch boxes([&] {
                QWidget *box = QApplication::activeModalWidget();
                flags = box->windowFlags();
                minimum = box->minimumSize();
                maximum = box->maximumSize();
            });
            RunHandler([&] {
                if (!programError)
                    throw std::runtime_error("boom");
                throw Exception("failed");
            });
            QCOMPARE(boxes.Seen().size(), std::size_t{1});
            // The mask leaves just the bits for the kind of window; the hints are tested
            // separately below.
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint));
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // Of the two boxes, only the fatal one stays above other windows.
            QCOMPARE(flags.testFlag(Qt::WindowStaysOnTopHint), !programError);
            // Equal minimum and maximum sizes are what keeps the user from resizing the box.
            QCOMPARE(minimum, maximum);
        }
    }

    void disablesExactlyTheVisibleEnabledWindowsAndRestoresTheFocus()
    {
        // One form is never shown and one is shown but disabled. Neither may change, while the
        // visible, enabled form must be disabled for the box and enabled again after it.
        StandInForm hidden;
        StandInForm disabled;
        disabled.setEnabled(false);
        disabled.show();
        // Showing the other form may have taken the activation. The edit box must really have the
        // focus before the box comes up, or there would be nothing to restore.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->edit->setFocus();
        QTRY_VERIFY(form->edit->hasFocus());

        // Starts as true, so the test also fails if the callback never runs.
        bool formEnabledDuringBox = true;
        BoxWatch boxes([&] { formEnabledDuringBox = form->isEnabled(); });
        RunHandler([] { throw Exception("failed"); });

        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        QVERIFY(!formEnabledDuringBox);
        QVERIFY(form->isEnabled());
        // Only windows that the box itself disabled may be enabled again; enabling all of them
        // would fail here.
        QVERIFY(!disabled.isEnabled());
        QVERIFY(hidden.isEnabled());
        QVERIFY(!hidden.isVisible());
        // Activation and focus may come back a little after the box closes, so these checks retry
        // instead of looking once.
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
        // The focus has to settle before the first picture, because a focused button looks
        // different and the two pictures are compared pixel by pixel.
        QTRY_VERIFY(form->button->hasFocus());
        const QImage before = form->grab().toImage();

        QImage during;
        BoxWatch boxes([&] {
            // A failure here leaves only the callback; the picture then stays null and the
            // comparison below fails as well.
            QVERIFY(!form->isEnabled());
            // grab() draws the form itself instead of copying the screen, so a box lying over it
            // does not show in the picture.
            during = form->grab().toImage();
        });
        RunHandler([] { throw Exception("failed"); });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        QCOMPARE(during, before);

        // In that picture the label's text is grey, the edit box's black.
        const auto darkest = [&](QWidget *widget) {
            // Starts at white and keeps the lowest grey value in the widget's area, which is the
            // colour of its text on a lighter ground.
            int value = 255;
            const QRect area = widget->geometry();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    value = std::min(value, qGray(during.pixel(x, y)));
            }
            return value;
        };
        const QColor grey = label->palette().color(QPalette::Disabled, QPalette::WindowText);
        // The text may be up to 8 levels darker than the palette's disabled colour: for a grey of
        // 160, a darkest pixel of 152 still passes.
        QVERIFY2(darkest(label) >= qGray(grey.rgb()) - 8, "the disabled label is not grey");
        QVERIFY2(darkest(form->edit) < 64, "the enabled edit box is greyed");
        QTRY_VERIFY(form->button->hasFocus());
        // A child that is deleted leaves its parent's list, so cleanup() does not delete it again.
        // If a check above fails first, the form deletes it.
        delete label;
    }

    void anObjectThatIsNotAnExceptionGetsTheFatalBoxAndTheProgramGoesOn()
    {
        BoxWatch boxes;
        RunHandler([] { throw std::runtime_error("boom"); });
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const SeenBox seen = boxes.Seen().front();
        QCOMPARE(seen.caption, QStringLiteral("Application Error"));
        // The first line names the exception's type, the second the module and address, the third
        // the message with its full stop.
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
        // The event is posted, so the event loop delivers it while the next line waits, with no
        // RunHandler around it. The queue owns the event and deletes it.
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTRY_COMPARE(boxes.Seen().size(), std::size_t{1});
        QCOMPARE(boxes.Seen().front().text, QStringLiteral("not guarded."));
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }

    void aButtonHeldDownWhenTheHandlerFailsIsReleased_data()
    {
        QTest::addColumn<bool>("programError");
        QTest::newRow("error box") << true;
        // Here the button cannot have been released by its window being disabled, so this row
        // checks the release by itself.
        QTest::newRow("fatal error box") << false; // the windows stay enabled
    }
    void aButtonHeldDownWhenTheHandlerFailsIsReleased()
    {
        QFETCH(bool, programError);
        // A handler that runs on the press, while the button is still down.
        QObject::connect(form->button, &QPushButton::pressed, form->button, [programError] {
            // The flag is captured by value, since the connection lasts as long as the button and
            // so outlives this test's variables.
            RunHandler([programError] {
                if (programError)
                    throw EConvertError("pressed");
                throw std::logic_error("pressed");
            });
        });
        bool downDuringBox = true;
        BoxWatch boxes([&] { downDuringBox = form->button->isDown(); });
        // The pressed signal is emitted during the press, so this call returns only after the
        // handler has failed and the box has closed.
        QTest::mousePress(form->button, Qt::LeftButton);
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        QVERIFY(boxes.Seen().front().text.startsWith(programError ? "pressed."
                                                                  : "Exception std::logic_error"));
        QVERIFY(!downDuringBox);
        QVERIFY(!form->button->isDown());
        // Pairs the press, so that the next row does not start with a mouse button held down.
        QTest::mouseRelease(form->button, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }

private:
    // Made in init() and deleted in cleanup(), so it is valid only while a test runs.
    StandInForm *form = nullptr;
};

int main(int argc, char *argv[])
{
    // The application object has to exist before any widget is made. It gets no arguments; the
    // command line goes to QtTest.
    TApplication application;
    TestErrorBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tests/app/tst_errorbox.moc"
