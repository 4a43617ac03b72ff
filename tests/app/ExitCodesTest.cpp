// SPDX-License-Identifier: MIT
// The shell as the user meets it: real child processes on an Xvfb of their
// own, closed through the window system, their exit codes read from the
// system. The task name and the ignored command line are checked on the way.
#include "app/core/ExitCode.h"
#include "tests/app/XServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

using namespace std::chrono_literals;

namespace {
constexpr auto WindowDeadline = 20s;
constexpr int ExitDeadlineMs = 20000;

const QString StandInCaption = QStringLiteral("Stand-in form");

// The codes as the manual page gives them to the user.
static_assert(ToInt(ExitCode::Closed) == 0 && ToInt(ExitCode::FatalError) == 1 &&
              ToInt(ExitCode::StackOverflow) == 202 && ToInt(ExitCode::CannotRun) == 255);

// A sanitizer's report ends a child with this code, none of the program's
// (the sanitizers' default, 1, is the fatal error's).
constexpr int SanitizerExitCode = 86;

// WM_CLASS: the title as the instance, the application id as the class.
QByteArray WindowClass(const QByteArray &title)
{
    return title + '\0' + NUMGEN_APP_ID + '\0';
}

class ShellOnX : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.IsUp()) << qPrintable(server.Error()); }

    void Start(const QString &program, const QString &scenario, const QStringList &arguments = {})
    {
        QProcessEnvironment environment = server.Environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("RESOURCE_NAME");
        for (const char *options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            const QString given = environment.value(options);
            environment.insert(options, (given.isEmpty() ? "" : given + ':') +
                                            "exitcode=" + QString::number(SanitizerExitCode));
        }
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

    int EndCode()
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
    EXPECT_EQ(server.Property(*window, "WM_CLASS"), WindowClass("shell_child"));
    EXPECT_TRUE(
        WaitUntil([&] { return server.Property(*window, "WM_ICON_NAME") == "shell_child"; }, 5s));
    EXPECT_EQ(server.PropertyType(*window, "WM_ICON_NAME"), "STRING");
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), "shell_child");
    EXPECT_EQ(server.Property(*window, "_NET_WM_NAME"), StandInCaption.toUtf8());

    server.SendDeleteWindow(*window);
    EXPECT_EQ(EndCode(), ToInt(ExitCode::Closed));
}

TEST_F(ShellOnX, ACyrillicTitleIsTheTaskNameInEveryEncodingTheWindowManagerReads)
{
    Start(QString::fromUtf8(CYRILLIC_SHELL_CHILD), {});
    const auto window = server.WaitForWindow(child.processId(), StandInCaption, WindowDeadline);
    ASSERT_TRUE(window);
    const QByteArray title = QString::fromUtf8("Генератор").toUtf8();
    EXPECT_EQ(server.Property(*window, "WM_CLASS"), WindowClass(title));
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), title);
    EXPECT_TRUE(WaitUntil(
        [&] { return server.PropertyType(*window, "WM_ICON_NAME") == "COMPOUND_TEXT"; }, 5s));
    // ISO 8859-5 in the right half, as compound text writes Cyrillic.
    EXPECT_EQ(server.Property(*window, "WM_ICON_NAME"),
              QByteArray("\x1b-L\xb3\xd5\xdd\xd5\xe0\xd0\xe2\xde\xe0"));
    server.SendDeleteWindow(*window);
    EXPECT_EQ(EndCode(), ToInt(ExitCode::Closed));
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
    EXPECT_EQ(EndCode(), ToInt(ExitCode::Closed));
}

TEST_F(ShellOnX, StartUpFailureShowsTheFatalBoxAndEndsWithOne)
{
    Start(SHELL_CHILD, "failing-form");
    Close("Application Error");
    EXPECT_EQ(EndCode(), ToInt(ExitCode::FatalError));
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
    EXPECT_EQ(EndCode(), ToInt(ExitCode::StackOverflow));
}

TEST_F(ShellOnX, AnyOtherFaultIsLeftToTheSystem)
{
    Start(SHELL_CHILD, "bad-pointer");
    ASSERT_TRUE(child.waitForFinished(ExitDeadlineMs));
    // Neither the runtime-error box nor the fatal box: the system's own
    // end for the fault, or the sanitizer's where it reports the fault first.
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), SanitizerExitCode);
#else
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "exit code " << child.exitCode();
    EXPECT_EQ(child.exitCode(), SIGSEGV) << "the signal number";
#endif
}

#ifdef NUMGEN_PROGRAM
TEST_F(ShellOnX, TheProgramEndsWithZeroOnACloseRequest)
{
    Start(NUMGEN_PROGRAM, {}, {"-platform", "offscreen"});
    const QString caption = QString::fromUtf8("Генератор случайных чисел ...");
    const auto window = server.WaitForWindow(child.processId(), caption, WindowDeadline);
    ASSERT_TRUE(window);
    EXPECT_EQ(server.Property(*window, "WM_CLASS"), WindowClass("numgen"));
    EXPECT_TRUE(
        WaitUntil([&] { return server.Property(*window, "WM_ICON_NAME") == "numgen"; }, 5s));
    EXPECT_EQ(server.Property(*window, "_NET_WM_ICON_NAME"), "numgen");
    server.SendDeleteWindow(*window);
    EXPECT_EQ(EndCode(), ToInt(ExitCode::Closed));
}
#endif

// Where no window system can be reached: exit code 255, no window, and one
// line on standard error that names what was missing.
class ShellWithoutWindowSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    }

    // Runs the program to its end; returns its standard error.
    QByteArray Run(const QString &program)
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(program, {});
        if (!child.waitForFinished(ExitDeadlineMs)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << "the program did not end";
        }
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), ToInt(ExitCode::CannotRun));
        return child.readAllStandardError();
    }

    QTemporaryDir runtime;
    QProcessEnvironment environment;
};

TEST_F(ShellWithoutWindowSystem, NeitherDisplayNorWaylandDisplay)
{
    EXPECT_EQ(Run(SHELL_CHILD),
              "shell_child: cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

TEST_F(ShellWithoutWindowSystem, AnXDisplayThatNobodyServes)
{
    const QString display = QStringLiteral(":%1").arg(XServer::FreeDisplayNumber());
    environment.insert("DISPLAY", display);
    EXPECT_EQ(Run(SHELL_CHILD), "shell_child: cannot open a window: cannot open X display \"" +
                                    display.toUtf8() + "\"\n");
    // Qt's own platform variable is obeyed, and explained the same way.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    EXPECT_EQ(Run(SHELL_CHILD), "shell_child: cannot open a window: cannot open X display \"" +
                                    display.toUtf8() + "\"\n");
}

TEST_F(ShellWithoutWindowSystem, NeitherTheXNorTheWaylandDisplayAnswers)
{
    const QString display = QStringLiteral(":%1").arg(XServer::FreeDisplayNumber());
    environment.insert("DISPLAY", display);
    environment.insert("WAYLAND_DISPLAY", "wayland-nobody");
    EXPECT_EQ(Run(SHELL_CHILD), "shell_child: cannot open a window: cannot open X display \"" +
                                    display.toUtf8() +
                                    "\"; cannot connect to Wayland display \"wayland-nobody\"\n");
}

#ifdef NUMGEN_PROGRAM
// A Wayland display answers, but Qt finds no Wayland plugin: the program is
// copied beside a qt.conf whose plugin folder is empty.
TEST_F(ShellWithoutWindowSystem, AWaylandDisplayWithoutQtsWaylandPlugin)
{
    const QString program = runtime.filePath("numgen");
    ASSERT_TRUE(QFile::copy(NUMGEN_PROGRAM, program));
    ASSERT_TRUE(QDir(runtime.path()).mkdir("plugins"));
    QFile configuration(runtime.filePath("qt.conf"));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    configuration.write("[Paths]\nPlugins=" + runtime.filePath("plugins").toUtf8() + "\n");
    configuration.close();

    // A socket that accepts connections stands for the compositor.
    const QByteArray socketPath = runtime.filePath("wayland-test").toUtf8();
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);

    environment.insert("WAYLAND_DISPLAY", "wayland-test");
    EXPECT_EQ(Run(program), "numgen: cannot open a window: Qt's Wayland platform plugin is "
                            "missing or unusable (Debian package qt6-wayland)\n");
    close(listener);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
