// SPDX-License-Identifier: MIT
#include "app/platform/Termination.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Read end, then write end. Both stay -1 until the pipe exists, which InstallTerminationHandler
// and TerminationWatch test before they go on.
int requestPipe[2] = {-1, -1};

void OnTerminate(int)
{
    // The signal may interrupt code that is about to read errno, and write can change it.
    const int savedErrno = errno;
    const char request = 'T';
    // A full pipe already holds a request, so a failed write loses nothing.
    if (write(requestPipe[1], &request, 1) < 0) {
    }
    errno = savedErrno;
}
} // namespace

void InstallTerminationHandler()
{
    // Without O_NONBLOCK a full pipe would block the signal handler, and the watch's read loop
    // would hang once the pipe is empty.
    if (requestPipe[0] >= 0 || pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

TerminationWatch::TerminationWatch(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest))
{
    if (requestPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // Empties the pipe before answering, so signals that piled up give one call of onRequest_.
        char requests[64];
        while (read(requestPipe[0], requests, sizeof requests) > 0) {
        }
        onRequest_();
    });
}
