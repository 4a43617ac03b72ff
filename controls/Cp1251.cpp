// SPDX-License-Identifier: MIT
#include "controls/Cp1251.h"

#include <array>
#include <cstdint>

namespace {

// Converts between code page 1251 bytes and Qt's UTF-16 strings, and lowers the case of such
// bytes. ToUnicode and FromUnicode convert one character by range or through UpperHalf, and the
// string functions loop over them. LowerTable joins the two with LowerUnicode, so that AnsiLower
// needs only one lookup for a byte.
constexpr char16_t NoCharacter = 0xFFFD;

// Bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402,      0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC,      0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    NoCharacter, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0,      0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401,      0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0,      0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451,      0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

char16_t ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return char16_t(0x0410 + (byte - 0xC0));
    return UpperHalf[byte - 0x80];
}

// The byte for a character, or -1 when code page 1251 has none.
int FromUnicode(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= 0x0410 && c <= 0x044F)
        return 0xC0 + (c - 0x0410);
    // A linear search, as the table is not in order of character. NoCharacter is left out, so
    // U+FFFD in a text gives -1 and not the unassigned byte.
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == c && c != NoCharacter)
            return int(0x80 + i);
    }
    return -1;
}

char16_t LowerUnicode(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + 0x20);
    if (c >= 0x0410 && c <= 0x042F) // А .. Я
        return char16_t(c + 0x20);
    // These capitals lie 0x50 below their small letters, not 0x20: U+0401 becomes U+0451.
    if (c >= 0x0400 && c <= 0x040F) // Ѐ .. Џ
        return char16_t(c + 0x50);
    if (c == 0x0490) // Ґ
        return 0x0491;
    return c;
}

// Byte to lower-case byte, built once from the tables above.
const std::array<unsigned char, 256> &LowerTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            // Through Unicode and back: 0xC0 is U+0410, lowered to U+0430, which is 0xE0. A byte
            // whose result has no place in the code page stays as it is.
            const int lower = FromUnicode(LowerUnicode(ToUnicode(static_cast<unsigned char>(b))));
            t[b] = static_cast<unsigned char>(lower < 0 ? b : lower);
        }
        return t;
    }();
    return table;
}

} // namespace

QString ToQString(std::string_view text1251)
{
    QString result(qsizetype(text1251.size()), Qt::Uninitialized);
    QChar *out = result.data();
    // One byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialised string.
    // The cast keeps bytes from 0x80 up from being taken as negative.
    for (const char c : text1251)
        *out++ = QChar(ToUnicode(static_cast<unsigned char>(c)));
    return result;
}

Text FromQString(QStringView text)
{
    Text result;
    result.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Steps over the second half of a surrogate pair, so that a character outside the basic
        // plane gives one '?' and not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        const int byte = FromUnicode(c);
        result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return result;
}

Text FromUtf8(std::string_view utf8)
{
    return FromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

Text AnsiLower(Text text1251)
{
    const auto &table = LowerTable();
    for (char &c : text1251)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return text1251;
}
