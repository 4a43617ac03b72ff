// SPDX-License-Identifier: MIT
// The title rule that both shells use, on the paths each system gives.
#include "app/core/ApplicationTitle.h"
#include "controls/core/Cp1251.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sends each path of a table through FileNameOfPath and the file name that comes out through
// TitleFromFileName, so a row checks both steps in turn. Paths and results are UTF-8 here and are
// converted on the way in and out. The separators are an argument, which is why a backslash
// divides a Windows path but stays in the name and title of a Linux one.
constexpr std::string_view WindowsSeparators = "\\/";
constexpr std::string_view LinuxSeparators = "/";

struct TitleCase
{
    const char *path; // UTF-8
    std::string_view separators;
    const char *fileName;
    const char *title;
};

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopLoweredAfterItsFirstCharacter)
{
    const std::vector<TitleCase> cases = {
        {"C:\\TOOLS\\NUMGEN.EXE", WindowsSeparators, "NUMGEN.EXE", "Numgen"},
        {"C:\\TOOLS\\MY.TOOL.EXE", WindowsSeparators, "MY.TOOL.EXE", "My"},
        {"C:/tools/numgen.exe", WindowsSeparators, "numgen.exe", "numgen"}, // first kept as it is
        {"C:\\mixed/both\\LAST.EXE", WindowsSeparators, "LAST.EXE", "Last"},
        {"Z:\\tmp\\Мой.Генератор.exe", WindowsSeparators, "Мой.Генератор.exe", "Мой"},
        {"C:\\ГЕНЕРАТОР.EXE", WindowsSeparators, "ГЕНЕРАТОР.EXE", "Генератор"},
        {"C:\\ЁЖ_ЇЯ.EXE", WindowsSeparators, "ЁЖ_ЇЯ.EXE", "Ёж_їя"},
        {"C:\\a.b.c.d.e.EXE", WindowsSeparators, "a.b.c.d.e.EXE", "a"},
        {"C:\\MY.FILES\\RUN.EXE", WindowsSeparators, "RUN.EXE", "Run"},
        {"C:\\TOOLS\\.HIDDEN", WindowsSeparators, ".HIDDEN", ""},
        {"C:\\TOOLS\\", WindowsSeparators, "", ""},
        {"NUMGEN", WindowsSeparators, "NUMGEN", "Numgen"},
        {"/usr/bin/numgen", LinuxSeparators, "numgen", "numgen"},
        {"/tmp/A\\B.C", LinuxSeparators, "A\\B.C", "A\\b"},
    };
    for (const TitleCase &c : cases) {
        // The directories go first, so a full stop in them cannot end the title:
        // "C:\\MY.FILES\\RUN.EXE" gives "RUN.EXE" and then "Run".
        const Text fileName = FileNameOfPath(FromUtf8(c.path), c.separators);
        EXPECT_EQ(ToUtf8(fileName), c.fileName) << c.path;
        EXPECT_EQ(ToUtf8(TitleFromFileName(fileName)), c.title) << c.path;
    }
}

TEST(ApplicationTitle, HoldsAtMost255Characters)
{
    // Up to its full stop the name has 301 characters; the title keeps the A and 254 of the 300
    // letters after it.
    EXPECT_EQ(TitleFromFileName("A" + Text(300, 'B') + ".EXE"), "A" + Text(254, 'b'));
}

TEST(ApplicationTitle, IsStoredOnce)
{
    SetApplicationTitle("Numgen");
    EXPECT_EQ(ApplicationTitle(), "Numgen");
}

} // namespace
