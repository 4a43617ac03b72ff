// SPDX-License-Identifier: MIT
// The prefix that the Windows build's programs run in (make-template): the
// classic colours, no visual style, Wine's own fonts, and "Times New Roman"
// drawn by Liberation Serif.
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which it needs.
#include <uxtheme.h>

#include <string>
#include <vector>

namespace {

// The face of the font file that the font mapper draws a request for this
// face name alone with. (GetTextFace and the family name give back the name
// asked for when the face is a replacement; a face that is missing is
// Liberation Sans.)
std::wstring FaceDrawnFor(const wchar_t *name)
{
    LOGFONTW request{};
    request.lfHeight = -13;
    request.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(request.lfFaceName, name, LF_FACESIZE - 1);
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontIndirectW(&request);
    HGDIOBJ before = SelectObject(screen, font);
    std::wstring face;
    if (const UINT size = GetOutlineTextMetricsW(screen, 0, nullptr)) {
        std::vector<char> buffer(size);
        auto *metrics = reinterpret_cast<OUTLINETEXTMETRICW *>(buffer.data());
        if (GetOutlineTextMetricsW(screen, size, metrics))
            face = reinterpret_cast<const wchar_t *>(
                reinterpret_cast<const char *>(metrics) +
                reinterpret_cast<UINT_PTR>(metrics->otmpFaceName));
    }
    SelectObject(screen, before);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return face;
}

} // namespace

TEST(Prefix, HasTheClassicColours)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
}

TEST(Prefix, HasNoVisualStyle)
{
    EXPECT_FALSE(IsThemeActive());
}

TEST(Prefix, HasWinesOwnFonts)
{
    EXPECT_EQ(FaceDrawnFor(L"Tahoma"), L"Tahoma");
    EXPECT_EQ(FaceDrawnFor(L"Marlett"), L"Marlett");
}

TEST(Prefix, DrawsTimesNewRomanInLiberationSerif)
{
    EXPECT_EQ(FaceDrawnFor(L"Times New Roman"), L"Liberation Serif");
}
