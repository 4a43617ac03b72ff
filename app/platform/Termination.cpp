// SPDX-License-Identifier: MIT
#include "app/platform/Termination.h"

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
#if defined(Q_OS_UNIX)
int requestPipe[2] = {-1, -1};

void OnTerminate(int)
{
    const int savedErrno = errno;
    const char request = 'T';
    // A full pipe already holds a request, so a failed write loses nothing.
    if (write(requestPipe[1], &request, 1) < 0) {
    }
    errno = savedErrno;
}
#endif
} // namespace

void InstallTerminationHandler()
{
#if defined(Q_OS_UNIX)
    if (requestPipe[0] >= 0 || pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

TerminationWatch::TerminationWatch(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest))
{
#if defined(Q_OS_UNIX)
    if (requestPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char requests[64];
        while (read(requestPipe[0], requests, sizeof requests) > 0) {
        }
        onRequest_();
    });
#endif
}
