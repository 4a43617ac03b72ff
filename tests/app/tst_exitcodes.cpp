// SPDX-License-Identifier: MIT
// The shell as the user meets it: real child processes on an Xvfb of their
// own, closed through the window system, their exit codes read from the
// system. The task name and the ignored command line are checked on the way.
#include "tests/app/XServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
constexpr auto WindowDeadline = 20s;
constexpr int ExitDeadlineMs = 20000;

const QString StandInCaption = QStringLiteral("Stand-in form");

class ShellOnX : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.IsUp()) << qPrintable(server.Error()); }

    void Start(const QString &program, const QString &scenario, const QStringList &arguments = {})
    {
        QProcessEnvironment environment = server.Environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("RESOURCE_NAME");
        if (!scenario.isEmpty())
            environment.insert("SHELL_CHILD_SCENARIO", scenario);
        child.setProcessEnvironment(environment);
        child.start(program, arguments);
        ASSERT_TRUE(child.waitForStarted());
    }

    // Waits for the window, then closes it as a window manager would.
    void Close(const QString &caption)
    {
        const auto window = server.WaitForWindow(child.processId(), caption, WindowDeadline);
        ASSERT_TRUE(window) << qPrintable(caption);
        server.SendDeleteWindow(*window);
    }

    int ExitCode()
    {
        if (!child.waitForFinished(ExitDeadlineMs)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return -1;
        }
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        return child.exitCode();
    }

    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
        }
    }

    XServer server;
    QProcess child;
};

TEST_F(ShellOnX, CloseRequestEndsWithZeroAndTheCommandLineChangesNothing)
{
    // Were Qt to read these, the window would go elsewhere, be 10 x 10 or
    // carry another class name.
    Start(SHELL_CHILD, {},
          {"-platform", "offscreen", "-style", "fusion", "-geometry", "10x10+0+0",
           "-qwindowgeometry", "10x10+0+0", "-name", "other", "-reverse"});
    const auto window = server.WaitForWindow(child.processId(), StandInCaption, WindowDeadline);
    ASSERT_TRUE(window);
    const xcb_rectangle_t geometry = server.Geometry(*window);
    EXPECT_EQ(geometry.width, 320);
    EXPECT_EQ(geometry.height, 120);

    // The task name is the title, not the caption.
    EXPECT_EQ(server.Property(*window, "WM_CLASS"), QByteArray("shell_child\0shell_child\0", 24));
    EXPECT_TRUE(
        WaitUntil([&] { return server.Property(*window, "WM_ICON_NAME") == "shell_child"; }, 5s));
    EXPECT_EQ(server.PropertyType(*window, "WM_ICON_NAME"), "STRING");
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), "shell_child");
    EXPECT_EQ(server.Property(*window, "_NET_WM_NAME"), StandInCaption.toUtf8());

    server.SendDeleteWindow(*window);
    EXPECT_EQ(ExitCode(), 0);
}

TEST_F(ShellOnX, ACyrillicTitleIsTheTaskNameInEveryEncodingTheWindowManagerReads)
{
    Start(QString::fromUtf8(CYRILLIC_SHELL_CHILD), {});
    const auto window = server.WaitForWindow(child.processId(), StandInCaption, WindowDeadline);
    ASSERT_TRUE(window);
    const QByteArray title = QString::fromUtf8("Генератор").toUtf8();
    EXPECT_EQ(server.Property(*window, "WM_CLASS"), title + '\0' + title + '\0');
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), title);
    EXPECT_TRUE(WaitUntil(
        [&] { return server.PropertyType(*window, "WM_ICON_NAME") == "COMPOUND_TEXT"; }, 5s));
    // ISO 8859-5 in the right half, as compound text writes Cyrillic.
    EXPECT_EQ(server.Property(*window, "WM_ICON_NAME"),
              QByteArray("\x1b-L\xb3\xd5\xdd\xd5\xe0\xd0\xe2\xde\xe0"));
    server.SendDeleteWindow(*window);
    EXPECT_EQ(ExitCode(), 0);
}

// Under a window manager: minimised and restored, the form gets the focus
// back on the control that had it.
TEST_F(ShellOnX, RestoredFromMinimisedTheFocusIsBackWhereItWas)
{
    ASSERT_TRUE(server.StartWindowManager()) << qPrintable(server.Error());
    Start(SHELL_CHILD, "report-focus");
    const auto window = server.WaitForWindow(child.processId(), StandInCaption, WindowDeadline);
    ASSERT_TRUE(window);
    QByteArray output;
    const auto lastFocus = [&] {
        output += child.readAllStandardOutput();
        const QList<QByteArray> lines = output.trimmed().split('\n');
        return lines.isEmpty() ? QByteArray() : lines.last();
    };
    const auto xdotool = [&](const QStringList &arguments) {
        QProcess tool;
        tool.setProcessEnvironment(server.Environment());
        tool.start("xdotool", arguments);
        return tool.waitForFinished() && tool.exitCode() == 0;
    };
    const QString id = QString::number(*window);
    ASSERT_TRUE(WaitUntil([&] { return lastFocus() == "focus button"; }, 10s)) << output.data();
    ASSERT_TRUE(xdotool({"key", "Tab"}));
    ASSERT_TRUE(WaitUntil([&] { return lastFocus() == "focus edit"; }, 10s)) << output.data();

    constexpr uint32_t IconicState = 3;
    constexpr uint32_t NormalState = 1;
    ASSERT_TRUE(xdotool({"windowminimize", id}));
    ASSERT_TRUE(
        WaitUntil([&] { return server.Property32(*window, "WM_STATE") == IconicState; }, 10s));
    // What labels the minimised program.
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), "shell_child");
    EXPECT_EQ(server.Property(*window, "WM_ICON_NAME"), "shell_child");
    // The program notices that it has lost the focus.
    ASSERT_TRUE(WaitUntil([&] { return lastFocus() == "focus none"; }, 10s)) << output.data();

    ASSERT_TRUE(xdotool({"windowactivate", id}));
    ASSERT_TRUE(
        WaitUntil([&] { return server.Property32(*window, "WM_STATE") == NormalState; }, 10s));
    EXPECT_TRUE(WaitUntil([&] { return lastFocus() == "focus edit"; }, 10s)) << output.data();

    server.SendDeleteWindow(*window);
    EXPECT_EQ(ExitCode(), 0);
}

TEST_F(ShellOnX, StartUpFailureShowsTheFatalBoxAndEndsWithOne)
{
    Start(SHELL_CHILD, "failing-form");
    Close("Application Error");
    EXPECT_EQ(ExitCode(), 1);
}

TEST_F(ShellOnX, ExhaustedStackShowsTheRuntimeErrorBoxAfterShutdownAndEndsWith202)
{
    Start(SHELL_CHILD, "stack");
    const auto box = server.WaitForWindow(child.processId(), "Error", WindowDeadline);
    ASSERT_TRUE(box);
    // The box comes from a fresh image of the same process; the main form
    // went with the old one.
    EXPECT_FALSE(server.FindWindow(child.processId(), StandInCaption));
    server.SendDeleteWindow(*box);
    EXPECT_EQ(ExitCode(), 202);
}

TEST_F(ShellOnX, AnyOtherFaultIsLeftToTheSystem)
{
    Start(SHELL_CHILD, "bad-pointer");
    ASSERT_TRUE(child.waitForFinished(ExitDeadlineMs));
    // Killed by the signal, or ended by a sanitizer's report: not the
    // runtime-error path.
    EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 202)
        << child.exitCode();
    EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
}

#ifdef NUMGEN_PROGRAM
TEST_F(ShellOnX, TheProgramEndsWithZeroOnACloseRequest)
{
    Start(NUMGEN_PROGRAM, {}, {"-platform", "offscreen"});
    const QString caption = QString::fromUtf8("Генератор случайных чисел ...");
    const auto window = server.WaitForWindow(child.processId(), caption, WindowDeadline);
    ASSERT_TRUE(window);
    EXPECT_EQ(server.Property(*window, "WM_CLASS"), QByteArray("numgen\0numgen\0", 14));
    EXPECT_TRUE(
        WaitUntil([&] { return server.Property(*window, "WM_ICON_NAME") == "numgen"; }, 5s));
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), "numgen");
    server.SendDeleteWindow(*window);
    EXPECT_EQ(ExitCode(), 0);
}
#endif

TEST(ShellWithoutDisplay, EndsWith255AndShowsNothing)
{
    const int number = XServer::FreeDisplayNumber();
    ASSERT_GT(number, 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QStringLiteral(":%1").arg(number));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    child.setProcessEnvironment(environment);
    child.start(SHELL_CHILD, {});
    ASSERT_TRUE(child.waitForFinished(ExitDeadlineMs));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 255);
    EXPECT_EQ(child.readAllStandardError(), QByteArray());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
