// SPDX-License-Identifier: MIT
// The shell's texts: the title derived from the executable's path, the fatal
// and runtime error boxes' texts and the code addresses they show.
#include "app/lastresort/CodeAddress.h"
#include "app/lastresort/RuntimeErrorBox.h"
#include "app/shell/ApplicationTitle.h"
#include "app/shell/FatalErrorBox.h"
#include "controls/Cp1251.h"
#include "number/Exception.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

struct TitleCase
{
    const char *path; // UTF-8
    const char *title;
};

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopLowerCasedAfterTheFirstCharacter)
{
    const std::vector<TitleCase> cases = {
        {"/tools/NUMGEN.EXE", "Numgen"},     // capitals after the first lowered
        {"/tools/MY.TOOL.EXE", "My"},        // cut at the first full stop
        {"/usr/bin/numgen", "numgen"},       // the first character kept as it is
        {"/opt/ГЕНЕРАТОР.EXE", "Генератор"}, // Cyrillic lowered in code page 1251
        {"/opt/ЁЖ_ЇЯ.bin", "Ёж_їя"},         // letters beyond the basic alphabet
        {"/opt/TOOL☺X", "Tool?x"},           // not in code page 1251
        {"/home/my.files/RUN", "Run"},       // a full stop in a folder does not count
        {"/tmp/A\\B.C", "A\\b"},             // a backslash is part of a file name
        {"/tools/.HIDDEN", ""},              // nothing before the full stop
        {"NUMGEN", "Numgen"},                // no folder
    };
    for (const TitleCase &c : cases) {
        EXPECT_EQ(ToQString(ApplicationTitleFromPath(QString::fromUtf8(c.path))),
                  QString::fromUtf8(c.title))
            << c.path;
    }
}

TEST(ApplicationTitle, HoldsAtMost255Characters)
{
    const QString path = "/tmp/A" + QString(300, QChar('B')) + ".exe";
    const Text title = ApplicationTitleFromPath(path);
    EXPECT_EQ(title, "A" + Text(254, 'b'));
}

TEST(ApplicationTitle, ModuleNameKeepsTheExtension)
{
    EXPECT_EQ(ModuleFileName(u"/tools/MY.TOOL.EXE"), "MY.TOOL.EXE");
}

TEST(FatalErrorBox, ThreeLinesWithAFullStopOnlyWhereMissing)
{
    ErrorDescription error{"EConvertError", "Bad bound", 0x12A3C};
    EXPECT_EQ(FatalErrorText(error, "numgen"),
              "Exception EConvertError in\nmodule numgen at 0001:2A3C.\nBad bound.");
    error.message = "Bad bound.";
    EXPECT_EQ(FatalErrorText(error, "numgen"),
              "Exception EConvertError in\nmodule numgen at 0001:2A3C.\nBad bound.");
    error.message.clear();
    EXPECT_EQ(FatalErrorText(error, "numgen"),
              "Exception EConvertError in\nmodule numgen at 0001:2A3C.\n");
}

TEST(CodeAddress, HighAndLowSixteenBitsInUpperCaseHex)
{
    EXPECT_EQ(CodeAddressText(0), "0000:0000");
    EXPECT_EQ(CodeAddressText(0xABCDEF), "00AB:CDEF");
    EXPECT_EQ(CodeAddressText(0xFFFFFFFF), "FFFF:FFFF");
}

TEST(RuntimeError, CodeRightAlignedOverThreeDigits)
{
    EXPECT_EQ(RuntimeErrorText(202, 0x1A2B), "Runtime error 202 at 0000:1A2B.");
    EXPECT_EQ(RuntimeErrorText(5, 0x12A3C), "Runtime error 005 at 0001:2A3C.");
}

// A throw of our own, somewhere the test can find.
[[gnu::noinline]] void ThrowConvertError()
{
    throw EConvertError("'x' is not a valid integer value");
}

struct AVeryLongTypeNameForAnErrorObjectThatIsNotAnException
{};

ErrorDescription DescribeThrown(void (*thrower)())
{
    try {
        thrower();
    } catch (...) {
        return DescribeError(std::current_exception(), ThrowOffset);
    }
    return {};
}

TEST(DescribeError, ClassMessageAndTheAddressOfTheThrow)
{
    NoteExecutableMapping();
    const ErrorDescription error = DescribeThrown(ThrowConvertError);
    EXPECT_EQ(error.className, "EConvertError");
    EXPECT_EQ(error.message, "'x' is not a valid integer value");
    // The address lies within the function that threw (the sanitizers make
    // it several hundred bytes long).
    const std::uintptr_t function =
        ExecutableOffset(reinterpret_cast<std::uintptr_t>(&ThrowConvertError));
    ASSERT_NE(function, 0u);
    EXPECT_GT(error.offset, function);
    EXPECT_LT(error.offset, function + 1024);
}

TEST(DescribeError, ObjectsThatAreNotExceptions)
{
    NoteExecutableMapping();
    const ErrorDescription runtime = DescribeThrown([] { throw std::runtime_error("boom"); });
    EXPECT_EQ(runtime.className, "std::runtime_error");
    EXPECT_EQ(runtime.message, "boom");

    const ErrorDescription number = DescribeThrown([] { throw 42; });
    EXPECT_EQ(number.className, "int");
    EXPECT_EQ(number.message, "");

    const ErrorDescription longName =
        DescribeThrown([] { throw AVeryLongTypeNameForAnErrorObjectThatIsNotAnException{}; });
    EXPECT_EQ(longName.className.size(), 31u);
    EXPECT_EQ(longName.className, Text("(anonymous namespace)::AVeryLon").substr(0, 31));
}

TEST(DescribeError, AddressOfAThrowOutsideTheProgramIsUnknown)
{
    NoteExecutableMapping();
    // Thrown inside the C++ library, which the program does not wrap.
    const ErrorDescription error = DescribeThrown([] {
        std::vector<int> v;
        v.reserve(v.max_size() + 1);
    });
    EXPECT_EQ(error.className, "std::length_error");
    EXPECT_EQ(error.offset, 0u);
}

} // namespace
