// SPDX-License-Identifier: MIT
#include "app/lastresort/Inheritance.h"

#include "app/lastresort/Starvation.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int StandardDescriptors = 3; // input, output, error

bool IsOpen(int descriptor)
{
    return fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

// open() returns the lowest free number, so opening /dev/null fills the
// closed standard descriptors in order.
void OpenStandardDescriptors()
{
    for (int descriptor = 0; descriptor < StandardDescriptors; ++descriptor) {
        if (IsOpen(descriptor))
            continue;
        if (open("/dev/null", O_RDWR) < 0)
            return; // nowhere to point them: their writes fail with EBADF
    }
}

void IgnoreQuietSignals()
{
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
}

bool settled = false;

void SettleFromLoader(int argc, char **argv, char **)
{
    SettleInheritance(argc, argv);
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const settleFromLoader)(int, char **, char **) = SettleFromLoader;
} // namespace

void SettleInheritance(int argc, char **argv)
{
    if (settled)
        return;
    settled = true;
    OpenStandardDescriptors();
    IgnoreQuietSignals();
    EndUnlessRoomToStart(argc, argv);
}
