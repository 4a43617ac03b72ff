// SPDX-License-Identifier: MIT
#include "controls/core/Cp1251.h"

#include <array>
#include <cstddef>

namespace {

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

constexpr char Unwritable = '?';

// The byte for a character, or -1 when code page 1251 has none.
int FromUnicode(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == c && c != NoCharacter)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

char ByteFor(char32_t c)
{
    const int byte = FromUnicode(c);
    return byte < 0 ? Unwritable : static_cast<char>(byte);
}

char16_t LowerUnicode(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + 0x20);
    if (c >= 0x0410 && c <= 0x042F) // А .. Я
        return char16_t(c + 0x20);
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
            const int lower =
                FromUnicode(LowerUnicode(Cp1251ToUnicode(static_cast<unsigned char>(b))));
            t[b] = static_cast<unsigned char>(lower < 0 ? b : lower);
        }
        return t;
    }();
    return table;
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The length of the UTF-8 sequence that a lead byte starts, 0 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

char16_t Cp1251ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return char16_t(0x0410 + (byte - 0xC0));
    return UpperHalf[byte - 0x80];
}

std::u16string ToUtf16(std::string_view text1251)
{
    std::u16string result(text1251.size(), u'\0');
    for (std::size_t i = 0; i < text1251.size(); ++i)
        result[i] = Cp1251ToUnicode(static_cast<unsigned char>(text1251[i]));
    return result;
}

Text FromUtf16(std::u16string_view text)
{
    Text result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        result.push_back(ByteFor(c));
    }
    return result;
}

Text FromUtf8(std::string_view utf8)
{
    Text result;
    result.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = SequenceLength(lead);
        bool whole = length > 0 && i + length <= utf8.size();
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        result.push_back(whole ? ByteFor(c) : Unwritable);
        i += whole ? length : 1;
    }
    return result;
}

std::string ToUtf8(std::string_view text1251)
{
    std::string result;
    result.reserve(text1251.size() * 2);
    for (const char byte : text1251) {
        const char16_t c = Cp1251ToUnicode(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

Text AnsiLower(Text text1251)
{
    const auto &table = LowerTable();
    for (char &c : text1251)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return text1251;
}
