// SPDX-License-Identifier: MIT
#include "app/Starvation.h"

#include "app/OwnStack.h"
#include "app/ProgramName.h"
#include "app/RuntimeErrorBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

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

// What Qt writes when it cannot start a thread (QThread::start).
constexpr std::string_view ThreadFailure = "QThread::start: Thread creation error";

QtMessageHandler previousHandler = nullptr;
int threadFailureExitCode = 1;

// One line on standard error, "name: reason" with the executable's file
// name. It allocates nothing and needs no library set up, so it works before
// the libraries have initialised and when memory is what ran out.
void WriteLine(std::string_view reason)
{
    std::string_view name = ProgramName;
#if defined(__linux__)
    static char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && std::size_t(length) < sizeof path) {
        const std::string_view full(path, std::size_t(length));
        name = full.substr(full.rfind('/') + 1);
    }
    for (const std::string_view part :
         {name, std::string_view(": "), reason, std::string_view("\n")})
        if (write(STDERR_FILENO, part.data(), part.size()) < 0)
            return;
#else
    (void)name;
    (void)reason;
#endif
}

void WatchHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    EndOnThreadFailure(type, text, threadFailureExitCode);
    previousHandler(type, context, text);
}

#if defined(__linux__)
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

// Whether the address space left can take the program's start-up.
bool HasRoomToStart()
{
    struct rlimit limit = {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    // The address space is one flat range far larger than any limit, so a
    // mapping of this size fails only for the limit.
    const std::size_t room = StartUpRoom + HelperThreads * DefaultThreadStackSize();
    void *probe =
        mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    munmap(probe, room);
    return true;
}

// Runs when the loader has mapped every library and before it runs their
// initialisers. The runtime-error box's image is spared: it shows what it
// can with what it has.
void CheckRoomToStart(int argc, char **argv, char **)
{
    if (IsRuntimeErrorMode(argc, argv) || HasRoomToStart())
        return;
    WriteLine("not enough memory to start (the address space is limited)");
    _exit(NoRoomToStartExitCode);
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const checkRoomToStart)(int, char **, char **) = CheckRoomToStart;
#endif
} // namespace

void EndOnThreadFailure(QtMsgType type, const QString &text, int exitCode)
{
    if ((type != QtWarningMsg && type != QtCriticalMsg) ||
        !text.startsWith(QLatin1String(ThreadFailure.data(), qsizetype(ThreadFailure.size()))))
        return;
    const std::string why = text.mid(qsizetype(ThreadFailure.size())).trimmed().toStdString();
    WriteLine("cannot start a thread " + why);
    std::_Exit(exitCode);
}

void WatchThreadStarts(int exitCode)
{
    threadFailureExitCode = exitCode;
    previousHandler = qInstallMessageHandler(&WatchHandler);
}
