// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"

#include <QString>
#include <QtGlobal>

// What the program does when its X display misbehaves. Each of these ends
// the process with the exit code given (the one for no window system) and
// one line on standard error that names the display. Only on X11; where Qt
// runs on anything else, the calls do nothing.
//
// A display that accepts the connection and never answers it (a wedged
// server, a stale forwarding socket) would keep Qt waiting for ever: its
// connection waits for the server's answer to the set-up with no time-out.
// So the program first makes a connection of its own and gives the server
// a bounded time to answer that.
//
// A display server that goes away at any point, start-up included: Xlib's
// report of a broken connection and Qt's end the program so. Qt's screen
// set-up takes the replies of a connection that has died without checking
// them and faults; a fault while the display's connection is closed at the
// server's end is taken as the display gone, any other fault is left alone.
//
// A screen of fewer than 15 bits a pixel (8-bit colour): Qt has no image
// format to paint on it with, and its text drawing faults there.

// Call before the application object exists, after the window system is
// chosen; connects only when Qt will try X11. The connection stays open
// until CloseSetUpConnection, to be called once the application object
// exists (or could not be made).
void EndUnlessXDisplayAnswers(ExitCode exitCode);
void CloseSetUpConnection();

// The X resource Xft.dpi as Qt reads it, asked through that connection while
// it is open: 96 where the resource is not set, 0 without the connection.
int SetUpXftDotsPerInch();

// Sets up the endings for a display that goes away; call before the
// application object exists and before the stack-overflow handler is
// installed (that one passes the faults that are not its own on to this).
void WatchXDisplayLoss(ExitCode exitCode);

// Ends the process as for a display that went away when text is Qt's
// report of a broken connection; returns otherwise. For Qt's message
// handlers.
void EndOnConnectionBroke(QtMsgType type, const QString &text);

// Ends the process as for a display that went away, if it did. Safe in a
// signal handler and in Qt's message handler.
void EndIfXDisplayGone() noexcept;

// Call once the application object exists, before any window is made.
void EndUnlessScreenPaintable(ExitCode exitCode);
