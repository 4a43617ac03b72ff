// SPDX-License-Identifier: MIT
#include "app/lastresort/StackOverflow.h"

#include "app/core/ErrorDescription.h"
#include "app/core/ExitCode.h"
#include "app/lastresort/CodeAddress.h"
#include "app/lastresort/OwnStack.h"
#include "app/lastresort/RuntimeErrorBox.h"
#include "app/platform/ProgramName.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <csignal>
#include <pthread.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

// The stack pointer at the program's entry, set by the dynamic loader.
extern "C" void *__libc_stack_end;

namespace {
// Everything the handler uses is prepared here before it can run.
struct StackGuard
{
    std::uintptr_t lowest = 0; // the lowest address the program's stack may reach
    std::uintptr_t highest = 0;
    pid_t thread = 0;
    struct sigaction previous = {};
};
StackGuard guard;
// Roomy enough for a handler we pass a fault on to (a sanitizer's report).
alignas(16) char signalStack[256 * 1024];
constinit auto programName = std::to_array(ProgramName);
char runtimeErrorArgument[sizeof RuntimeErrorArgument];
char failureCodeArgument[4];
char codeAddressArgument[10];

// A fault this close to the stack's limit is the stack running out; the
// margin covers a large frame jumping past the limit and the gap the kernel
// keeps between the stack and the mapping below it.
constexpr std::uintptr_t BelowLimitMargin = 16u << 20;
constexpr std::uintptr_t AboveLimitMargin = 2u << 20;

bool IsStackExhausted(std::uintptr_t fault) noexcept
{
    if (static_cast<pid_t>(syscall(SYS_gettid)) != guard.thread || guard.lowest == 0)
        return false;
    return fault < guard.highest && fault + BelowLimitMargin >= guard.lowest &&
           fault < guard.lowest + AboveLimitMargin;
}

std::uintptr_t FaultingInstruction(void *context) noexcept
{
    const auto *uc = static_cast<const ucontext_t *>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

void PassOn(int signal, siginfo_t *info, void *context) noexcept
{
    const struct sigaction &previous = guard.previous;
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    // Back to the default action: the faulting instruction runs again and the
    // system ends the process as it would have without us.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

void CloseDescriptorsAboveStandard() noexcept
{
    // A kernel older than 5.9, or a sandbox that forbids the call, leaves
    // the descriptors to be closed one by one.
    if (syscall(SYS_close_range, 3u, ~0u, 0u) == 0)
        return;
    struct rlimit limit = {};
    const rlim_t highest = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                               ? limit.rlim_cur
                               : 65536;
    for (rlim_t fd = 3; fd < highest; ++fd)
        close(static_cast<int>(fd));
}

// The fresh image starts under the same stack limit as this one, small
// enough perhaps that its loader cannot run: its soft limit goes up to the
// box's stack size where the hard limit allows. (The box itself runs on a
// stack of its own, for a hard limit that is small too.)
void GiveTheBoxImageRoom() noexcept
{
    struct rlimit limit = {};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur >= BoxStackSize)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > BoxStackSize
                         ? BoxStackSize
                         : limit.rlim_max;
    setrlimit(RLIMIT_STACK, &limit);
}

bool StackFromThreadAttributes(std::uintptr_t &lowest, std::uintptr_t &highest)
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return false;
    void *stackAddress = nullptr;
    size_t stackSize = 0;
    const bool known = pthread_attr_getstack(&attributes, &stackAddress, &stackSize) == 0;
    pthread_attr_destroy(&attributes);
    if (!known)
        return false;
    lowest = reinterpret_cast<std::uintptr_t>(stackAddress);
    highest = lowest + stackSize;
    return true;
}

// The main thread's stack, as pthread_getattr_np gives it: from the page
// above the entry stack pointer down to the size limit, counted from the top
// of the stack's mapping. For the main thread that function parses all of
// /proc/self/maps, which takes a good part of a millisecond at start-up; the
// top of the mapping is known without it, since the first thing the system
// puts there is the executable's file name, with one pointer's room above.
// Only a limit the mapping below could cut short (none, or a very large one)
// needs the mappings read.
bool MainThreadStack(std::uintptr_t &lowest, std::uintptr_t &highest)
{
    constexpr rlim_t LargestPlainLimit = rlim_t{1} << 30;
    const auto page = static_cast<std::uintptr_t>(getauxval(AT_PAGESZ));
    const auto *fileName = reinterpret_cast<const char *>(getauxval(AT_EXECFN));
    const auto entry = reinterpret_cast<std::uintptr_t>(__libc_stack_end);
    struct rlimit limit = {};
    if (page != 0 && (page & (page - 1)) == 0 && fileName && entry != 0 &&
        getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur <= LargestPlainLimit) {
        const auto nameEnd = reinterpret_cast<std::uintptr_t>(fileName) + std::strlen(fileName) + 1;
        const std::uintptr_t top = (nameEnd + sizeof(void *) + page - 1) & ~(page - 1);
        const std::uintptr_t end = (entry & ~(page - 1)) + page;
        if (entry < nameEnd && end <= top && top - end < limit.rlim_cur) {
            const std::uintptr_t size = (limit.rlim_cur - (top - end)) / page * page;
            highest = end;
            lowest = end - size;
            return true;
        }
    }
    return StackFromThreadAttributes(lowest, highest);
}

void OnFault(int signal, siginfo_t *info, void *context)
{
    if (!IsStackExhausted(reinterpret_cast<std::uintptr_t>(info->si_addr))) {
        PassOn(signal, info, context);
        return;
    }
    FormatFailureCode(ToInt(ExitCode::StackOverflow), failureCodeArgument);
    FormatCodeAddress(ExecutableOffset(FaultingInstruction(context)), codeAddressArgument);
    CloseDescriptorsAboveStandard();
    GiveTheBoxImageRoom();
    char *arguments[] = {programName.data(), runtimeErrorArgument, failureCodeArgument,
                         codeAddressArgument, nullptr};
    execve("/proc/self/exe", arguments, environ);
    _exit(ToInt(ExitCode::StackOverflow));
}
} // namespace

void InstallStackOverflowHandler()
{
    std::memcpy(runtimeErrorArgument, RuntimeErrorArgument, sizeof RuntimeErrorArgument);
    if (!MainThreadStack(guard.lowest, guard.highest))
        return;
    guard.thread = static_cast<pid_t>(syscall(SYS_gettid));

    stack_t alternate = {};
    alternate.ss_sp = signalStack;
    alternate.ss_size = sizeof signalStack;
    if (sigaltstack(&alternate, nullptr) != 0)
        return;
    struct sigaction action = {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &guard.previous);
}
