// SPDX-License-Identifier: MIT
// Bad input pasted into the bound box: a megabyte of text, control
// characters, invalid UTF-8 and characters outside code page 1251. Start must
// answer at once, with the bound of the box's first 255 characters or with
// the conversion error naming them, and must not grow with repeated presses.
#include "Unit1/Unit1.h"
#include "number/Exception.h"
#include "number/Random.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ResidentMemory.h"

#include "controls/core/Guard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace {

// The bounds in the table are positive, so -1 cannot clash with one; pastedText tests for it
// before narrowing to 16 bits.
constexpr int NoBound = -1; // the case expects the conversion error

// With the clock held here, SeedFromClock gives the same state each time, so a test can repeat the
// draw the window made.
constexpr TimeOfDay QuarterToTwo{13, 45, 7, 89};

std::string Message(const std::string &text)
{
    // The cut applies to the whole message: for 255 digits it keeps the opening quote and 254
    // digits, and the closing words are lost.
    return ("'" + text + "' is not a valid integer value").substr(0, 255);
}

} // namespace

Q_DECLARE_METATYPE(std::string)

class TestBadInput : public QObject
{
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::optional<std::string> error; // the message of the last error, if any

    // The clipboard takes ownership of mime, so callers allocate it with new and never delete it.
    // Ctrl+A selects the previous row's text so that the paste replaces it.
    void Paste(QMimeData *mime)
    {
        QApplication::clipboard()->setMimeData(mime);
        form->FocusControl(*form->Edit2);
        QTest::keyClick(form->Edit2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->Edit2, Qt::Key_V, Qt::ControlModifier);
    }

    void Start()
    {
        // Cleared first, so that an error from an earlier press cannot be taken for this one's.
        error.reset();
        form->BitBtn1->click();
    }

private slots:
    void initTestCase()
    {
        // Stores the message where the tests can read it. The lambda captures this, so
        // cleanupTestCase must remove it before the test object goes.
        SetHandlerGuard([this](const Handler &handler) {
            try {
                handler();
            } catch (const Exception &e) {
                error = e.Message();
            }
        });
        FixClockReading(QuarterToTwo);
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Start reads the bound box only while this is ticked; each row relies on it and must
        // leave it ticked.
        form->CheckBox1->click();
        QVERIFY(CustomBound);
    }

    void cleanupTestCase()
    {
        form.reset();
        SetHandlerGuard({});
        UseSystemClock();
    }

    void pastedText_data()
    {
        QTest::addColumn<QByteArray>("mimeType");
        QTest::addColumn<QByteArray>("pasted");
        QTest::addColumn<std::string>("held"); // the box's first 255 characters, 1251
        QTest::addColumn<int>("bound");

        const QByteArray megabyte(1 << 20, 'x');
        const std::string blanks(254, ' ');
        // 254 blanks and the 7 fill the 255 characters exactly, so no x gets in and the bound is
        // 7.
        QTest::newRow("megabyte after 254 blanks and 7")
            << QByteArray("text/plain") << QByteArray(254, ' ') + "7" + megabyte << blanks + "7"
            << 7;
        QTest::newRow("megabyte of digits") << QByteArray("text/plain") << QByteArray(1 << 20, '1')
                                            << std::string(255, '1') << NoBound;
        // Leading blanks are skipped in the conversion, but a tab is not.
        QTest::newRow("tab before digits")
            << QByteArray("text/plain") << QByteArray("\t7") << std::string("\t7") << NoBound;
        QTest::newRow("control character after digits")
            << QByteArray("text/plain") << QByteArray("7\x01") << std::string("7\x01") << NoBound;
        QTest::newRow("escape and delete") << QByteArray("text/plain") << QByteArray("\x1b[7\x7f")
                                           << std::string("\x1b[7\x7f") << NoBound;
        // The literal is split because \x takes every hex digit that follows and would read \xff7
        // as one escape. Each bad byte arrives as one question mark.
        QTest::newRow("invalid UTF-8") << QByteArray("text/plain;charset=utf-8")
                                       << QByteArray("\xff"
                                                     "7\xc0")
                                       << std::string("?7?") << NoBound;
        QTest::newRow("truncated UTF-8 sequence")
            << QByteArray("text/plain;charset=utf-8") << QByteArray("12\xd0") << std::string("12?")
            << NoBound;
        QTest::newRow("fullwidth digits")
            << QByteArray("text/plain;charset=utf-8") << QString::fromUtf8("１２").toUtf8()
            << std::string("??") << NoBound;
        // The emoji is two UTF-16 units in a QString, yet must give one question mark, not two.
        QTest::newRow("emoji, one character outside the BMP")
            << QByteArray("text/plain;charset=utf-8") << QString::fromUtf8("5😀").toUtf8()
            << std::string("5?") << NoBound;
        QTest::newRow("euro sign, in code page 1251")
            << QByteArray("text/plain;charset=utf-8") << QString::fromUtf8("€7").toUtf8()
            << std::string("\x88"
                           "7")
            << NoBound;
        QTest::newRow("Cyrillic, in code page 1251")
            << QByteArray("text/plain;charset=utf-8") << QString::fromUtf8("Ё7").toUtf8()
            << std::string("\xa8"
                           "7")
            << NoBound;
        // $FFFF is 65535, and -65535 reduced to 16 bits is 1, hence the bound.
        QTest::newRow("valid bound after bad input is read again")
            << QByteArray("text/plain") << QByteArray("  -$FFFF") << std::string("  -$FFFF") << 1;
    }

    void pastedText()
    {
        QFETCH(QByteArray, mimeType);
        QFETCH(QByteArray, pasted);
        QFETCH(std::string, held);
        QFETCH(int, bound);

        auto *mime = new QMimeData;
        mime->setData(mimeType, pasted);
        Paste(mime);
        QCOMPARE(form->Edit2->Text(), held);

        // A marker: if Start fails, the result box must still hold it.
        form->Edit1->SetText("before");
        form->BitBtn2->click(); // a known generator state
        Start();
        if (bound == NoBound) {
            QVERIFY(error.has_value());
            QCOMPARE(*error, Message(held));
            QCOMPARE(form->Edit1->Text(), std::string("before"));
            // The generator did not move: the next draw is the first one.
            SeedFromClock();
            const std::uint16_t first = RandomBelow(1000);
            // Working out first used up a draw, so the generator is seeded again. With the box
            // then unticked, Start ignores the bad text and draws below 1000.
            form->BitBtn2->click();
            form->CheckBox1->click();
            Start();
            // Ticked again before the checks, since a failing check returns at once and would
            // leave later rows without their bound.
            form->CheckBox1->click();
            QVERIFY(!error.has_value());
            QCOMPARE(form->Edit1->Text(), std::to_string(first));
        } else {
            QVERIFY(!error.has_value());
            SeedFromClock();
            const auto expected = RandomBelow(static_cast<std::uint16_t>(bound));
            QCOMPARE(form->Edit1->Text(), std::to_string(expected));
        }
    }

    // A thousand presses over a full box keep memory where it was.
    void repeatedPressesOverAFullBox()
    {
        auto *mime = new QMimeData;
        mime->setText(QString(1 << 20, QLatin1Char('9')));
        Paste(mime);
        // One press before the baseline, so that memory allocated once on the first error is not
        // counted as growth.
        Start();
        const long before = ResidentKiB();
        for (int i = 0; i < 1000; ++i) {
            Start();
            QVERIFY(error.has_value());
        }
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's quarantine holds freed memory; LeakSanitizer checks leaks here");
#endif
        const long grown = ResidentKiB() - before;
        qInfo("resident set grew by %ld KiB over 1000 presses", grown);
        // The limit is 16 MiB, about 16 KiB a press; keeping the pasted megabyte each time would
        // add about 1000 MiB.
        QVERIFY2(grown < 16 * 1024, "memory grows with every press");
    }
};

QTEST_MAIN(TestBadInput)
#include "tests/robust/tst_bad_input.moc"
