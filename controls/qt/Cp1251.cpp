// SPDX-License-Identifier: MIT
#include "controls/Cp1251.h"

#include <string_view>

// Converts texts both ways, byte by byte into Unicode here and through FromUtf16 on the way back.
QString ToQString(std::string_view text1251)
{
    QString result(qsizetype(text1251.size()), Qt::Uninitialized);
    QChar *out = result.data();
    // The unsigned cast keeps bytes from 0x80 up from turning negative.
    for (const char c : text1251)
        *out++ = QChar(Cp1251ToUnicode(static_cast<unsigned char>(c)));
    return result;
}

Text FromQString(QStringView text)
{
    return FromUtf16(std::u16string_view(text.utf16(), std::size_t(text.size())));
}
