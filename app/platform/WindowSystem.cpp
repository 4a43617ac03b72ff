// SPDX-License-Identifier: MIT
#include "app/platform/WindowSystem.h"

#include "app/platform/DisplayWatch.h"
#include "app/platform/ExecutablePath.h"
#include "app/platform/ProgramName.h"
#include "app/platform/WaylandOutput.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// ChooseWindowSystem fills this variable when it is empty; the density, ratio and failure
// functions read it back, so the choice has to come before them.
constexpr const char *PlatformVariable = "QT_QPA_PLATFORM";

// An unset variable comes back as an empty array, so callers treat unset and empty alike.
QByteArray Variable(const char *name)
{
    return qgetenv(name);
}

// The Wayland display's socket, as libwayland finds it: WAYLAND_DISPLAY (by
// default wayland-0) as an absolute path or under XDG_RUNTIME_DIR.
QByteArray WaylandSocketPath(const QByteArray &display)
{
    if (display.startsWith('/'))
        return display;
    // With XDG_RUNTIME_DIR as /run/user/1000 and display wayland-0 this gives
    // /run/user/1000/wayland-0.
    return Variable("XDG_RUNTIME_DIR") + '/' + display;
}

// Whether a compositor accepts connections on the display's socket.
bool WaylandDisplayAnswers(const QByteArray &display)
{
    const QByteArray path = WaylandSocketPath(display);
    sockaddr_un address = {};
    // A path that fills sun_path is refused too, which leaves at least one byte of the zeroed
    // address to end the string.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answers =
        connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // The connection is only a test; nothing is sent on it.
    close(socketFd);
    return answers;
}

// The platform that Qt tries first, without its options.
QByteArray FirstPlatform()
{
    // "xcb:name=a;wayland" gives "xcb". An unset variable gives an empty name, which matches no
    // platform in the callers.
    return Variable(PlatformVariable).split(';').first().split(':').first().trimmed();
}

// Works out the reason after the fact from the environment. For X11 a display that is named is
// taken to be one that could not be opened; for Wayland the socket is tried again, and if it
// answers, the plugin is blamed.
std::string WhyNot(const QByteArray &platform)
{
    if (platform == "xcb") {
        const QByteArray display = Variable("DISPLAY");
        if (display.isEmpty())
            return "DISPLAY is not set";
        return "cannot open X display \"" + display.toStdString() + "\"";
    }
    // A prefix test, so that variants such as "wayland-egl" are covered as well.
    if (platform.startsWith("wayland")) {
        QByteArray display = Variable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = "wayland-0";
        if (!WaylandDisplayAnswers(display))
            return "cannot connect to Wayland display \"" + display.toStdString() + "\"";
        return "Qt's Wayland platform plugin is missing or unusable (Debian package qt6-wayland)";
    }
    return "Qt's platform plugin \"" + platform.toStdString() + "\" could not be started";
}
} // namespace

bool ChooseWindowSystem()
{
    if (!Variable(PlatformVariable).isEmpty())
        return true;
    // With both variables set the value becomes "xcb;wayland"; with only WAYLAND_DISPLAY set it is
    // "wayland".
    QList<QByteArray> platforms;
    if (!Variable("DISPLAY").isEmpty())
        platforms.append("xcb");
    if (!Variable("WAYLAND_DISPLAY").isEmpty())
        platforms.append("wayland");
    if (platforms.isEmpty())
        return false;
    // Qt tries the platforms in this order and starts on the first that it
    // can connect.
    qputenv(PlatformVariable, platforms.join(';'));
    return true;
}

// Only the first platform in the list counts: "xcb;wayland" gives 1 without any connection being
// made.
int WindowSystemPixelRatio()
{
    // A connection handed down by the parent (WAYLAND_SOCKET) is Qt's alone.
    if (!FirstPlatform().startsWith("wayland") || !Variable("WAYLAND_SOCKET").isEmpty())
        return 1;
    QByteArray display = Variable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = "wayland-0";
    return WaylandOutputScale(WaylandSocketPath(display));
}

int PlatformDotsPerInch()
{
    bool ok = false;
    // A value that is not a number clears ok, and zero or a negative one fails the second test;
    // either way the platform's own density is used.
    const int forced = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok);
    if (ok && forced > 0)
        return forced;
    const QByteArray first = FirstPlatform();
    if (first.startsWith("wayland")) {
        const int wayland = qEnvironmentVariableIntValue("QT_WAYLAND_FORCE_DPI", &ok);
        return ok && wayland > 0 ? wayland : 96;
    }
    if (first == "xcb")
        return SetUpXftDotsPerInch();
    return 0;
}

// With QT_QPA_PLATFORM "xcb;wayland", no DISPLAY and no compositor on wayland-0, the part after
// the name reads: cannot open a window: DISPLAY is not set; cannot connect to Wayland display
// "wayland-0".
std::string WindowSystemFailure()
{
    const std::string name = QFileInfo(ExecutablePath()).fileName().toLocal8Bit().toStdString();
    std::string line =
        (name.empty() ? std::string(ProgramName) : name) + ": cannot open a window: ";
    const QByteArray chosen = Variable(PlatformVariable);
    if (chosen.isEmpty())
        return line + "neither DISPLAY nor WAYLAND_DISPLAY is set";
    bool first = true;
    for (const QByteArray &platform : chosen.split(';')) {
        // A platform may carry options after a colon ("xcb:name=...").
        const QByteArray plugin = platform.split(':').first().trimmed();
        // Skipped before first is cleared, so an empty entry, as in ";xcb", leaves no stray
        // separator.
        if (plugin.isEmpty())
            continue;
        line += (first ? "" : "; ") + WhyNot(plugin);
        first = false;
    }
    return line;
}

void ReportWindowSystemFailure()
{
    const std::string line = WindowSystemFailure() + "\n";
    // Written through stdio, not Qt's logging, which would lead back into the message handler that
    // may be calling.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void EndBeforeConnectionTearDown(ExitCode exitCode)
{
    // platformName is the platform Qt really started on, which may be a later entry of the list
    // than the first.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    // _Exit does not flush stdio buffers, so all output streams are flushed here first.
    std::fflush(nullptr);
    std::_Exit(ToInt(exitCode));
}
