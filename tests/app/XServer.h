// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// A display of the test's own, started by the harness of the end-to-end
// tests (python3 -m harness.serve): Xvfb on a free display number with a
// session bus, and what the tests ask of the windows on it.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool IsUp() const { return connection_ != nullptr; }
    // Why the display is not up, or what the harness said.
    QString Error() const { return error_; }
    QString Display() const { return environment_.value(QStringLiteral("DISPLAY")); }
    // The environment for programs on the display: its DISPLAY and session
    // bus, a home and XDG directories of their own, nothing of the desktop
    // the test runs on.
    QProcessEnvironment Environment() const { return environment_; }

    // The first viewable top-level window of the process whose _NET_WM_NAME
    // is name; polls until the deadline.
    std::optional<xcb_window_t> WaitForWindow(qint64 pid, const QString &name,
                                              std::chrono::milliseconds deadline);
    std::optional<xcb_window_t> FindWindow(qint64 pid, const QString &name);

    // Starts openbox on the display and waits until it takes input.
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
    // Reads the harness's standard output until it holds the ending; false
    // when the harness ends or the deadline passes first.
    bool ReadUntil(QByteArray &answer, const QByteArray &ending);

    QTemporaryDir workDirectory_;
    QProcess session_;
    QProcessEnvironment environment_;
    QString error_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
};

// Polls condition until it holds or the deadline passes.
bool WaitUntil(const std::function<bool()> &condition, std::chrono::milliseconds deadline);
