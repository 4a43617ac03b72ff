// SPDX-License-Identifier: MIT
// The line on standard error for an error that no box can show, read from a
// child process that has no application object to show a box with: one
// line, in the encoding of the locale, ended by one newline.
#include "app/core/ExitCode.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr int ExitDeadlineMs = 20000;

struct LineCase
{
    const char *program;
    const char *locale; // LC_ALL
    std::string line;
};

TEST(UnshownError, OneLineInTheLocalesEncoding)
{
    // The child's error is an EConvertError whose message breaks a line; the
    // child is not linked to note where errors are raised (0000:0000).
    const std::string error = "Exception EConvertError in module ";
    const std::string where = " at 0000:0000. Нет памяти для окна.\n";
    const std::string cyrillic = "ГЕНЕРАТОР.bin";
    const std::vector<LineCase> cases = {
        {SHELL_CHILD, "C.UTF-8", "shell_child: " + error + "shell_child" + where},
        {CYRILLIC_SHELL_CHILD, "C.UTF-8", cyrillic + ": " + error + cyrillic + where},
        // The C locale's encoding is ASCII: each Cyrillic letter is a "?".
        {CYRILLIC_SHELL_CHILD, "C",
         "?????????.bin: " + error + "?????????.bin at 0000:0000. ??? ?????? ??? ????.\n"},
        // A locale that is not installed: the line stays UTF-8.
        {CYRILLIC_SHELL_CHILD, "xx_XX.KOI8-R", cyrillic + ": " + error + cyrillic + where},
    };
    for (const LineCase &c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", c.locale);
        environment.insert("SHELL_CHILD_SCENARIO", "unshown-error");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QString::fromUtf8(c.program), {});
        ASSERT_TRUE(child.waitForFinished(ExitDeadlineMs)) << c.program;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), ToInt(ExitCode::FatalError));
        EXPECT_EQ(child.readAllStandardError().toStdString(), c.line)
            << c.program << " under " << c.locale;
        EXPECT_EQ(child.readAllStandardOutput().toStdString(), "");
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
