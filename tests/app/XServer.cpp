// SPDX-License-Identifier: MIT
// The exit-code tests' display, started by the end-to-end harness, and what
// they ask of the windows on it.
#include "tests/app/XServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdlib>
#include <memory>

using namespace std::chrono_literals;

namespace {
// Xvfb, the bus and openbox start in about a second; under heavy load it
// takes longer.
constexpr auto StartDeadline = 60s;

// Either trace counts as taken: for 900 these are /tmp/.X11-unix/X900, the server's socket, and
// /tmp/.X900-lock, its lock file.
bool IsTaken(int number)
{
    return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number));
}

// The caller of an xcb reply function has to free the reply. This pointer does so on each way out
// of a method, and a null reply needs no freeing.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
// Takes ownership and deduces the reply's type, so callers can write auto. Pointers into the
// reply, such as a property's value, are valid only as long as the result lives.
template <class T> Reply<T> Take(T *reply)
{
    return Reply<T>(reply, &std::free);
}
} // namespace

// Tries the condition before it looks at the clock, so even a deadline of zero gives it one try.
// The call can outlast the deadline by one sleep and the time that the condition itself takes.
bool WaitUntil(const std::function<bool()> &condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Without this, Qt events of the calling thread would wait until the polling ends, and a
        // condition that depends on them could not come true.
        QCoreApplication::processEvents();
        QThread::msleep(20); // a polling step, not a wait for a result
    }
    return true;
}

// Gives the lowest number from 900 to 999 without a trace, or -1 when all hundred are taken. The
// number is not reserved for the caller.
int XServer::FreeDisplayNumber()
{
    // Above the numbers that the test sessions start on, so that none takes
    // it meanwhile.
    for (int n = 900; n <= 999; ++n) {
        if (!IsTaken(n))
            return n;
    }
    return -1;
}

// Each failure sets error_ and returns while connection_ is still null, which is what IsUp()
// tests. connection_ is set only once the connection has proved good.
XServer::XServer()
{
    if (!workDirectory_.isValid()) {
        error_ = QStringLiteral("no work directory: %1").arg(workDirectory_.errorString());
        return;
    }
    session_.setStandardErrorFile(workDirectory_.filePath(QStringLiteral("session.log")));
    session_.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-m"), QStringLiteral("harness.serve"), workDirectory_.path()});
    // The harness answers with NAME=value entries, each ended by a zero byte, and one more zero
    // byte ends the list. Two zero bytes in a row therefore mark the end.
    QByteArray answer;
    if (!session_.waitForStarted() || !ReadUntil(answer, QByteArray(2, '\0'))) {
        QFile log(workDirectory_.filePath(QStringLiteral("session.log")));
        log.open(QIODevice::ReadOnly);
        error_ =
            QStringLiteral("the session did not start: %1").arg(QString::fromUtf8(log.readAll()));
        return;
    }
    // Both end bytes go, so that the split gives no empty entry: "A=1\0B=2\0\0" becomes
    // "A=1\0B=2", which is two entries.
    answer.chop(2);
    for (const QByteArray &entry : answer.split('\0')) {
        // The first equals sign divides name from value, so a value may hold more of them, as a
        // bus address does.
        const qsizetype equals = entry.indexOf('=');
        environment_.insert(QString::fromUtf8(entry.left(equals)),
                            QString::fromUtf8(entry.mid(equals + 1)));
    }
    xcb_connection_t *connection = xcb_connect(Display().toLatin1().constData(), nullptr);
    // xcb_connect gives an object even when it fails, and that object has to be disconnected too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        error_ = QStringLiteral("cannot connect to %1").arg(Display());
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XServer::~XServer()
{
    // The connection is closed first, while the server behind it still runs.
    if (connection_)
        xcb_disconnect(connection_);
    // The end of its input ends the session.
    session_.closeWriteChannel();
    // A session that does not end within 30 seconds is killed and waited for, so it is over before
    // the members, and with them its work directory, are destroyed.
    if (!session_.waitForFinished(30000)) {
        session_.kill();
        session_.waitForFinished();
    }
}

// The ending counts only as the last bytes read so far. The harness must therefore write nothing
// after it until it is asked for more.
bool XServer::ReadUntil(QByteArray &answer, const QByteArray &ending)
{
    const auto end = std::chrono::steady_clock::now() + StartDeadline;
    while (!answer.endsWith(ending)) {
        if (session_.state() != QProcess::Running || std::chrono::steady_clock::now() > end)
            return false;
        // A short wait, so that the state and the deadline are looked at again ten times a second;
        // its running out just means another round.
        session_.waitForReadyRead(100);
        answer += session_.readAllStandardOutput();
    }
    return true;
}

// The 0 makes the server create an atom that does not exist yet. XCB_ATOM_NONE comes back only
// when the request fails.
xcb_atom_t XServer::Atom(const char *name)
{
    auto reply = Take(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length is counted in units of four bytes, so 4096 reads at most 16384 bytes. A missing
// property, an empty one and one that is not made of bytes all give an empty result.
QByteArray XServer::Property(xcb_window_t window, const char *name)
{
    auto reply = Take(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Asks for no data at all, since the reply names the type anyway; a missing property has the type
// XCB_ATOM_NONE.
QByteArray XServer::PropertyType(xcb_window_t window, const char *name)
{
    auto reply = Take(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    auto type = Take(
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, reply->type), nullptr));
    if (!type)
        return {};
    return QByteArray(xcb_get_atom_name_name(type.get()),
                      xcb_get_atom_name_name_length(type.get()));
}

// The position is relative to the parent window, which is a frame once a window manager has
// reparented the window. A failed request gives zeros.
xcb_rectangle_t XServer::Geometry(xcb_window_t window)
{
    auto reply =
        Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!reply)
        return {};
    return {reply->x, reply->y, reply->width, reply->height};
}

// error_ takes the harness's answer whatever it is, so after a success Error() gives "ok". It
// stays as it was when no answer comes.
bool XServer::StartWindowManager()
{
    session_.write("window-manager\n");
    QByteArray answer;
    if (!ReadUntil(answer, "\n"))
        return false;
    error_ = QString::fromUtf8(answer.trimmed());
    return answer == "ok\n";
}

uint32_t XServer::Property32(xcb_window_t window, const char *name)
{
    auto reply = Take(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

// The clients of the window manager, or the root's children without one.
std::vector<xcb_window_t> XServer::TopLevelWindows()
{
    auto clients = Take(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr));
    if (clients && clients->format == 32 && xcb_get_property_value_length(clients.get()) > 0) {
        const auto *windows =
            static_cast<const xcb_window_t *>(xcb_get_property_value(clients.get()));
        // The length is in bytes and a window is four of them: 12 bytes are 3 windows. The vector
        // copies them before the reply is freed.
        return {windows, windows + xcb_get_property_value_length(clients.get()) / 4};
    }
    auto tree =
        Take(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// A window may vanish between the listing and these requests; its replies are then null and it is
// passed over.
std::optional<xcb_window_t> XServer::FindWindow(qint64 pid, const QString &name)
{
    const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
    for (const xcb_window_t window : TopLevelWindows()) {
        auto attributes = Take(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        auto pidReply = Take(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        // The length is checked before the value is read, because a window without the property
        // has a reply with no value in it.
        if (!pidReply || xcb_get_property_value_length(pidReply.get()) != 4 ||
            *static_cast<const uint32_t *>(xcb_get_property_value(pidReply.get())) != pid)
            continue;
        if (QString::fromUtf8(Property(window, "_NET_WM_NAME")) == name)
            return window;
    }
    return std::nullopt;
}

// WaitUntil's result can be ignored: after a timeout, window holds the empty result of the last
// try.
std::optional<xcb_window_t> XServer::WaitForWindow(qint64 pid, const QString &name,
                                                   std::chrono::milliseconds deadline)
{
    std::optional<xcb_window_t> window;
    WaitUntil(
        [&] {
            window = FindWindow(pid, name);
            return window.has_value();
        },
        deadline);
    return window;
}

void XServer::SendDeleteWindow(xcb_window_t window)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever events that client selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    // No reply is awaited here, so without the flush the request could stay in xcb's buffer.
    xcb_flush(connection_);
}
