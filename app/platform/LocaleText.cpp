// SPDX-License-Identifier: MIT
#include "app/platform/LocaleText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>

namespace {
constexpr char Unrepresentable = '?';

bool IsUtf8(std::string_view codeset)
{
    return codeset == "UTF-8" || codeset == "utf8";
}

// The length of the UTF-8 sequence that starts with the byte lead.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The encoding that the user's locale names, or "" where it cannot be
// loaded.
std::string LocaleCodeset()
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(0));
    if (locale == locale_t(0))
        return {};
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
}

std::string Convert(std::string_view utf8, iconv_t converter)
{
    std::string out;
    char buffer[256];
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    while (inLeft > 0) {
        char *next = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &next, &room);
        out.append(buffer, std::size_t(next - buffer));
        if (done != std::size_t(-1) || errno == E2BIG)
            continue;
        // A character the encoding lacks, or a sequence cut short.
        out += Unrepresentable;
        const std::size_t skip = std::min(inLeft, SequenceLength(static_cast<unsigned char>(*in)));
        in += skip;
        inLeft -= skip;
    }
    // The shift sequence back to the initial state, for stateful encodings.
    char *next = buffer;
    std::size_t room = sizeof buffer;
    if (iconv(converter, nullptr, nullptr, &next, &room) != std::size_t(-1))
        out.append(buffer, std::size_t(next - buffer));
    return out;
}
} // namespace

std::string ToLocaleEncoding(std::string_view utf8)
{
    const std::string codeset = LocaleCodeset();
    if (codeset.empty() || IsUtf8(codeset))
        return std::string(utf8);
    const iconv_t converter = iconv_open(codeset.c_str(), "UTF-8");
    if (converter == iconv_t(-1))
        return std::string(utf8);
    std::string text = Convert(utf8, converter);
    iconv_close(converter);
    return text;
}
