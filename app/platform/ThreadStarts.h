// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"

#include <QString>
#include <QtGlobal>

// Threads (ulimit -u, or too little address space for a thread's stack): Qt
// reports a thread it could not start and then waits for it forever. The
// program ends at once instead, with one line on standard error. No box can
// be shown then: Qt is stuck in the middle of setting itself up.

// When text is Qt's report of a thread it could not start, writes one line
// on standard error and ends the process at once with exitCode; otherwise
// returns. For Qt's message handlers.
void EndOnThreadFailure(QtMsgType type, const QString &text, ExitCode exitCode);

// Installs a Qt message handler, in front of the one there is, that ends the
// process with exitCode on such a report; the handler stays for good.
void WatchThreadStarts(ExitCode exitCode);
