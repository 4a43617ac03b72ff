// SPDX-License-Identifier: MIT
#include "app/platform/DisplayWatch.h"

#include "app/platform/ErrorLine.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/Xlib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// The set-up is one exchange: the client's request and the server's
// description of itself, a few kilobytes. A local server answers it in
// well under a millisecond, one under full load in a few, a forwarded
// display over a slow link in a round trip or two; ten seconds is far past
// all of them, and short enough for the user to see why nothing opened.
constexpr unsigned SetUpBoundSeconds = 10;
// Qt paints into images of 15, 16, 24, 30 or 32 bits a pixel.
constexpr int LeastPaintableDepth = 15;
// Qt's report of a connection that broke while the program ran.
constexpr const char *QtConnectionBroke = "The X11 connection broke";

ExitCode exitCode = ExitCode::CannotRun;

// Prepared before it is needed, for the signal handlers.
constexpr std::size_t LineSize = 512;
char timeOutLine[LineSize];
char lostLine[LineSize];
// The display's socket: a local one's path, or a TCP port.
char socketPath[sizeof(sockaddr_un::sun_path)];
int tcpPort = -1;
int highestDescriptor = 1024;
struct sigaction previousFault = {};
xcb_connection_t *setUpConnection = nullptr;
QtMessageHandler previousHandler = nullptr;

QByteArray DisplayName()
{
    return qgetenv("DISPLAY");
}

// Whether X11 is among the platforms Qt is to try ("xcb;wayland",
// "xcb:option=value").
bool QtTriesX11()
{
    const QList<QByteArray> platforms = qgetenv("QT_QPA_PLATFORM").split(';');
    return std::any_of(platforms.begin(), platforms.end(), [](const QByteArray &platform) {
        return platform.split(':').first().trimmed() == "xcb";
    });
}

template <std::size_t Size> void Prepare(char (&line)[Size], const std::string &text)
{
    const std::size_t length = std::min(text.size(), Size - 1);
    std::memcpy(line, text.data(), length);
    line[length] = '\0';
}

std::string Quoted(const QByteArray &display)
{
    std::string quoted(1, '"');
    quoted.append(display.constData(), std::size_t(display.size()));
    quoted.push_back('"');
    return quoted;
}

void OnSetUpTimeOut(int)
{
    WriteErrorLine(timeOutLine);
    _exit(ToInt(exitCode));
}

// Whether a socket's peer is the display's server.
bool IsDisplayPeer(const sockaddr_storage &peer, socklen_t length)
{
    if (peer.ss_family == AF_UNIX) {
        const auto &local = reinterpret_cast<const sockaddr_un &>(peer);
        const std::size_t offset = offsetof(sockaddr_un, sun_path);
        if (length <= offset || socketPath[0] == '\0')
            return false;
        // An abstract socket's name starts with a NUL byte.
        const char *path = local.sun_path[0] == '\0' ? local.sun_path + 1 : local.sun_path;
        const std::size_t size = std::size_t(length) - offset - (path - local.sun_path);
        return strnlen(path, size) == std::strlen(socketPath) &&
               std::memcmp(path, socketPath, std::strlen(socketPath)) == 0;
    }
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port) == tcpPort;
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(peer).sin6_port) == tcpPort;
    return false;
}

// Whether a connection to the display is open here and closed at the
// server's end. Only system calls, so that a signal handler may ask.
bool XDisplayGone() noexcept
{
    for (int descriptor = 3; descriptor < highestDescriptor; ++descriptor) {
        sockaddr_storage peer = {};
        socklen_t length = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr *>(&peer), &length) != 0 ||
            !IsDisplayPeer(peer, length))
            continue;
        pollfd connection = {descriptor, POLLRDHUP, 0};
        if (poll(&connection, 1, 0) == 1 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            return true;
    }
    return false;
}

[[noreturn]] void EndForLostDisplay() noexcept
{
    WriteErrorLine(lostLine);
    _exit(ToInt(exitCode));
}

int OnIoError(Display *)
{
    EndForLostDisplay();
}

void OnFault(int signal, siginfo_t *info, void *context)
{
    EndIfXDisplayGone();
    // Not ours: the fault runs again under the action there was before.
    sigaction(signal, &previousFault, nullptr);
    (void)info;
    (void)context;
}

void OnMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    EndOnConnectionBroke(type, text);
    if (previousHandler)
        previousHandler(type, context, text);
}

// Where the display's server listens, from the display's name.
void NoteDisplaySocket(const QByteArray &display)
{
    char *host = nullptr;
    int number = 0;
    if (!xcb_parse_display(display.constData(), &host, &number, nullptr))
        return;
    const std::string hostName = host ? host : "";
    std::free(host);
    if (hostName.empty() || hostName == "unix")
        Prepare(socketPath, "/tmp/.X11-unix/X" + std::to_string(number));
    else
        tcpPort = 6000 + number;
    struct rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        highestDescriptor = int(std::min<rlim_t>(limit.rlim_cur, 65536));
}
} // namespace

void EndUnlessXDisplayAnswers(ExitCode code)
{
    const QByteArray display = DisplayName();
    if (display.isEmpty() || !QtTriesX11())
        return;
    exitCode = code;
    Prepare(timeOutLine, "cannot open a window: the X display " + Quoted(display) +
                             " did not answer within " + std::to_string(SetUpBoundSeconds) + " s");
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = OnSetUpTimeOut;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous);
    alarm(SetUpBoundSeconds);
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    alarm(0);
    sigaction(SIGALRM, &previous, nullptr);
    // One that failed Qt finds failing too, and says so. One that works is
    // kept until Qt has its own: a server that resets when its last client
    // leaves (a bare Xvfb, xinit) would otherwise reset in between.
    setUpConnection = connection;
}

void WatchXDisplayLoss(ExitCode code)
{
    const QByteArray display = DisplayName();
    if (display.isEmpty() || !QtTriesX11())
        return;
    exitCode = code;
    Prepare(lostLine, "lost the connection to the X display " + Quoted(display));
    NoteDisplaySocket(display);
    XSetIOErrorHandler(OnIoError);
    previousHandler = qInstallMessageHandler(OnMessage);
    struct sigaction action = {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previousFault);
}

void EndOnConnectionBroke(QtMsgType type, const QString &text)
{
    // Qt reports it from its Xlib I/O error handler too, which then ends
    // the process with Xlib's own exit code.
    if (lostLine[0] != '\0' && type == QtWarningMsg &&
        text.startsWith(QLatin1String(QtConnectionBroke)))
        EndForLostDisplay();
}

void EndIfXDisplayGone() noexcept
{
    if (lostLine[0] != '\0' && XDisplayGone())
        EndForLostDisplay();
}

void CloseSetUpConnection()
{
    if (setUpConnection)
        xcb_disconnect(setUpConnection);
    setUpConnection = nullptr;
}

int SetUpXftDotsPerInch()
{
    if (!setUpConnection || xcb_connection_has_error(setUpConnection))
        return 0;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(setUpConnection)).data;
    if (!screen)
        return 0;
    // The whole property, as many 4-byte units as a request can ask for.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        setUpConnection,
        xcb_get_property(setUpConnection, false, screen->root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, UINT32_MAX / 4),
        nullptr);
    if (!reply)
        return 0;
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
    std::free(reply);
    int dotsPerInch = 96; // Qt's when the resource is missing
    const QByteArray key = "Xft.dpi:\t";
    for (const QByteArray &line : resources.split('\n')) {
        bool ok = false;
        const int value = line.startsWith(key) ? line.mid(key.size()).toInt(&ok) : 0;
        if (ok && value > 0)
            dotsPerInch = value;
    }
    return dotsPerInch;
}

void EndUnlessScreenPaintable(ExitCode code)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= LeastPaintableDepth)
        return;
    WriteErrorLine("cannot open a window: the X display " + Quoted(DisplayName()) + " has " +
                   std::to_string(screen->depth()) + "-bit colour; the program needs " +
                   std::to_string(LeastPaintableDepth) + " bits a pixel or more");
    std::_Exit(ToInt(code));
}
