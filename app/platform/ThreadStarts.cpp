// SPDX-License-Identifier: MIT
#include "app/platform/ThreadStarts.h"

#include "app/platform/ErrorLine.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {
// What Qt writes when it cannot start a thread (QThread::start).
constexpr std::string_view ThreadFailure = "QThread::start: Thread creation error";

// The handler that was installed before WatchHandler; it gets each message that does not end the
// process.
QtMessageHandler previousHandler = nullptr;
ExitCode threadFailureExitCode = ExitCode::CannotRun;

void WatchHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    EndOnThreadFailure(type, text, threadFailureExitCode);
    previousHandler(type, context, text);
}
} // namespace

void EndOnThreadFailure(QtMsgType type, const QString &text, ExitCode exitCode)
{
    if ((type != QtWarningMsg && type != QtCriticalMsg) ||
        !text.startsWith(QLatin1String(ThreadFailure.data(), qsizetype(ThreadFailure.size()))))
        return;
    // What follows the fixed prefix is the reason: a report ending in "error (no memory)" becomes
    // "cannot start a thread (no memory)".
    const std::string why = text.mid(qsizetype(ThreadFailure.size())).trimmed().toStdString();
    WriteErrorLine("cannot start a thread " + why);
    // _Exit runs no destructors or exit handlers, so nothing waits for the thread that never
    // started.
    std::_Exit(ToInt(exitCode));
}

void WatchThreadStarts(ExitCode exitCode)
{
    // Stored before the handler goes in, since a report may arrive as soon as it is installed.
    threadFailureExitCode = exitCode;
    previousHandler = qInstallMessageHandler(&WatchHandler);
}
