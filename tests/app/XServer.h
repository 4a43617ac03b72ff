// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// An Xvfb of the test's own on a free display number, and what the tests ask
// of the windows on it.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool IsUp() const { return connection_ != nullptr; }
    QString Display() const { return QStringLiteral(":%1").arg(number_); }

    // The first viewable top-level window of the process whose _NET_WM_NAME
    // is name; polls until the deadline.
    std::optional<xcb_window_t> WaitForWindow(qint64 pid, const QString &name,
                                              std::chrono::milliseconds deadline);
    std::optional<xcb_window_t> FindWindow(qint64 pid, const QString &name);

    // Starts openbox on the display and waits until it manages it.
    bool StartWindowManager();

    QByteArray Property(xcb_window_t window, const char *name);
    // The first 32-bit value of a property, 0 when there is none.
    uint32_t Property32(xcb_window_t window, const char *name);
    QByteArray PropertyType(xcb_window_t window, const char *name);
    xcb_rectangle_t Geometry(xcb_window_t window);

    // The window manager's close request.
    void SendDeleteWindow(xcb_window_t window);

    // A display number that nobody serves.
    static int FreeDisplayNumber();

private:
    xcb_atom_t Atom(const char *name);
    std::vector<xcb_window_t> TopLevelWindows();

    QProcess xvfb_;
    QProcess windowManager_;
    int number_ = 0;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
};

// Polls condition until it holds or the deadline passes.
bool WaitUntil(const std::function<bool()> &condition, std::chrono::milliseconds deadline);
