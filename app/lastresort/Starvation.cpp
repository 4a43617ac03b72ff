// SPDX-License-Identifier: MIT
#include "app/lastresort/Starvation.h"

#include "app/core/ExitCode.h"
#include "app/lastresort/OwnStack.h"
#include "app/lastresort/RuntimeErrorBox.h"
#include "app/platform/ErrorLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// Measured from the loaded libraries to the main window, an error box and
// the About panel: about 10 MiB besides the stacks of Qt's threads, with or
// without a screen reader on the session bus. The room asked for is three
// times that.
constexpr std::size_t StartUpRoom = std::size_t{32} << 20;
// Qt starts two threads on X11 (the window system's events, the session
// bus); room is kept for two more.
constexpr std::size_t HelperThreads = 4;
// Stack of a thread when the system's default is not known.
constexpr std::size_t UsualThreadStack = std::size_t{8} << 20;
// Measured the same way: descriptors 0 to 11 are the most a start-up has
// open at once (12 with a screen reader's bus). The room asked for is
// about two and a half times that.
constexpr rlim_t StartUpDescriptors = 32;

std::size_t DefaultThreadStackSize()
{
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    // The program gives its threads at least this much (OwnStack.h).
    return std::max(size != 0 ? size : UsualThreadStack, LeastThreadStackSize);
}

bool Limited(int resource)
{
    struct rlimit limit = {};
    return getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// Whether the address space and data size left can take the program's
// start-up.
bool HasRoomToStart()
{
    if (!Limited(RLIMIT_AS) && !Limited(RLIMIT_DATA))
        return true;
    // The address space is one flat range far larger than any limit, so a
    // mapping of this size fails only for a limit: a private writable one
    // counts against both, and without its pages touched or reserved it
    // costs no memory.
    const std::size_t room = StartUpRoom + HelperThreads * DefaultThreadStackSize();
    void *probe = mmap(nullptr, room, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    munmap(probe, room);
    return true;
}

// Free descriptor numbers below limit, counted up to enough.
rlim_t FreeDescriptors(rlim_t limit, rlim_t enough)
{
    rlim_t free = 0;
    for (rlim_t descriptor = 0; descriptor < limit && free < enough; ++descriptor)
        if (fcntl(int(descriptor), F_GETFD) == -1 && errno == EBADF)
            ++free;
    return free;
}

// Whether the descriptors left can take the program's start-up. A soft
// limit below what it takes is raised as far as that where the hard limit
// allows: the soft limit is there for programs to raise as they need.
// wanted is then the soft limit a start takes.
bool HasDescriptorsToStart(rlim_t &softLimit, rlim_t &wanted)
{
    struct rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    softLimit = limit.rlim_cur;
    const rlim_t free = FreeDescriptors(limit.rlim_cur, StartUpDescriptors);
    if (free >= StartUpDescriptors)
        return true;
    wanted = limit.rlim_cur + (StartUpDescriptors - free);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        return false;
    limit.rlim_cur = wanted;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}
} // namespace

void EndUnlessRoomToStart(int argc, char **argv)
{
    // The runtime-error box's image shows what it can with what it has.
    if (IsRuntimeErrorMode(argc, argv))
        return;
    if (!HasRoomToStart()) {
        WriteErrorLine(
            "not enough memory to start (the address space or the data size is limited)");
        _exit(ToInt(ExitCode::CannotRun));
    }
    rlim_t softLimit = 0;
    rlim_t wanted = 0;
    if (!HasDescriptorsToStart(softLimit, wanted)) {
        WriteErrorLine("too few file descriptors to start (ulimit -n " + std::to_string(softLimit) +
                       "; a start here needs " + std::to_string(wanted) + ")");
        _exit(ToInt(ExitCode::CannotRun));
    }
}
