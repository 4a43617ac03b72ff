// SPDX-License-Identifier: MIT
// The bridge between the program's code page 1251 texts and Qt: every byte
// but 0x98 (which has no character) survives the round trip, Cyrillic and
// the code page's signs map to their characters, characters outside the code
// page become '?', and lower case follows code page 1251.
#include "controls/Cp1251.h"

#include <QTest>

#include <string>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. QFETCH finds a column by its name and
// type, so both must match the addColumn call.
class TestCp1251 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteSurvivesTheRoundTrip();
    void knownCharacters_data();
    void knownCharacters();
    void foreignCharactersBecomeQuestionMarks_data();
    void foreignCharactersBecomeQuestionMarks();
    void lowerCase_data();
    void lowerCase();
};

void TestCp1251::everyByteSurvivesTheRoundTrip()
{
    // Starts at 0: a string built from a count and a character keeps a nul as its one byte.
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) // the one byte without a character
            continue;
        const std::string byte(1, static_cast<char>(b));
        const QString unicode = ToQString(byte);
        QCOMPARE(unicode.size(), 1);
        // The message gives the failing byte in hexadecimal; a failed check returns from the test,
        // so later bytes are not tried.
        QVERIFY2(FromQString(unicode) == byte, qPrintable(QString::number(b, 16)));
    }
    // The skipped byte is lossy: it reads as U+FFFD, which is written back as '?' and not as 0x98.
    QCOMPARE(ToQString("\x98"), u"\uFFFD"_s);
    QCOMPARE(FromQString(u"\uFFFD"), std::string("?"));
}

void TestCp1251::knownCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unicode");
    QTest::newRow("caption") << QByteArray("\xC3\xE5\xED\xE5\xF0\xE0\xF2\xEE\xF0 ...")
                             << u"Генератор ..."_s;
    QTest::newRow("yo") << QByteArray("\xA8\xB8") << u"Ёё"_s;
    QTest::newRow("ukrainian") << QByteArray("\xA5\xB4\xAA\xBA\xAF\xBF\xB2\xB3") << u"ҐґЄєЇїІі"_s;
    QTest::newRow("punctuation") << QByteArray("\x85\x96\x97\xAB\xBB\xB9\x88\x99") << u"…–—«»№€™"_s;
    QTest::newRow("no-break space") << QByteArray("\xA0") << u"\u00A0"_s;
    QTest::newRow("control characters") << QByteArray("\t\x01\x7F", 3) << u"\t\u0001\u007F"_s;
}

void TestCp1251::knownCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unicode);
    // Each row is checked in both directions, so it may hold only characters the code page can
    // write.
    QCOMPARE(ToQString(bytes.toStdString()), unicode);
    QCOMPARE(QByteArray::fromStdString(FromQString(unicode)), bytes);
}

void TestCp1251::foreignCharactersBecomeQuestionMarks_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin accent") << u"café"_s << QByteArray("caf?");
    QTest::newRow("greek") << u"αβ"_s << QByteArray("??");
    // The emoji takes two UTF-16 units in the QString, a surrogate pair, but must give a single
    // '?'.
    QTest::newRow("emoji is one character") << u"1\U0001F600 2"_s << QByteArray("1? 2");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // The explicit length is needed: without it the QByteArray would end at the nul and be empty.
    QTest::newRow("nul stays") << QString(QChar(0)) << QByteArray("\0", 1);
}

void TestCp1251::foreignCharactersBecomeQuestionMarks()
{
    QFETCH(QString, unicode);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(FromQString(unicode)), bytes);
}

void TestCp1251::lowerCase_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("lowered");
    QTest::newRow("latin") << QByteArray("NUMGEN.EXE") << QByteArray("numgen.exe");
    QTest::newRow("cyrillic") << QByteArray("\xC0\xDF\xCF") << QByteArray("\xE0\xFF\xEF");
    QTest::newRow("yo") << QByteArray("\xA8") << QByteArray("\xB8");
    // No single offset lowers these letters: 0x80 goes to 0x90, 0x81 to 0x83, 0xA1 to 0xA2 and
    // 0xA3 to 0xBC, whereas 0xC0 in the row above goes up by 0x20.
    QTest::newRow("serbian and ukrainian")
        << QByteArray("\x80\x81\x8A\x8C\x8D\x8E\x8F\xA1\xA3\xA5\xAA\xAF\xB2\xBD")
        << QByteArray("\x90\x83\x9A\x9C\x9D\x9E\x9F\xA2\xBC\xB4\xBA\xBF\xB3\xBE");
    QTest::newRow("lower case unchanged") << QByteArray("abc\xE0\xFF") << QByteArray("abc\xE0\xFF");
    // 0xA9 and 0xB9 are signs that stand right beside letters, 0xA8 and 0xB8, so lowering by a
    // whole range of bytes would damage them.
    QTest::newRow("signs unchanged") << QByteArray("$-+1 \xB9\xA9") << QByteArray("$-+1 \xB9\xA9");
}

void TestCp1251::lowerCase()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, lowered);
    QCOMPARE(QByteArray::fromStdString(AnsiLower(text.toStdString())), lowered);
}

// Makes no application object, so the tests here must not come to need one.
QTEST_APPLESS_MAIN(TestCp1251)
#include "tests/controls/tst_cp1251.moc"
