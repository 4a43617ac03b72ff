// SPDX-License-Identifier: MIT
#include "app/win32/StackOverflow.h"

#include "app/core/ErrorDescription.h"
#include "app/core/ExitCode.h"
#include "app/win32/CodeAddress.h"
#include "app/win32/StopBox.h"
#include "app/win32/System.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace {
// Enough for the box: the system's drawing and the box's layout.
constexpr std::size_t SpareStackSize = 1024 * 1024;
alignas(16) unsigned char spareStack[SpareStackSize];
// The watching thread only waits.
constexpr SIZE_T WatcherStackSize = 64 * 1024;

std::atomic<DWORD> programThread{0};
std::atomic<bool> exhausted{false};
std::atomic<std::uintptr_t> faultAddress{0};

BOOL CALLBACK HideWindow(HWND window, LPARAM)
{
    ShowWindow(window, SW_HIDE);
    return TRUE;
}

// Where the program's thread goes on once its stack is exhausted; the old
// stack is abandoned with everything on it, so no form is destroyed: the
// windows are only hidden before the box.
[[noreturn]] void EndWithRuntimeError() noexcept
{
    // The thread's stack bounds, which the system's exception dispatch
    // checks frames against, are the spare stack's now.
    asm volatile("movq %0, %%gs:%c1" ::"r"(spareStack + SpareStackSize),
                 "i"(offsetof(NT_TIB, StackBase)));
    asm volatile("movq %0, %%gs:%c1" ::"r"(spareStack), "i"(offsetof(NT_TIB, StackLimit)));
    EnumThreadWindows(GetCurrentThreadId(), HideWindow, 0);
    ShowStopBox(
        "Error",
        RuntimeErrorText(ToInt(ExitCode::StackOverflow), ExecutableOffset(faultAddress.load())),
        nullptr, true);
    ExitProcess(ToInt(ExitCode::StackOverflow));
}

// Runs with what little stack is left: notes the fault and sends the thread
// on to the spare stack, doing nothing else.
LONG CALLBACK OnException(EXCEPTION_POINTERS *exception)
{
    if (exception->ExceptionRecord->ExceptionCode != EXCEPTION_STACK_OVERFLOW ||
        GetCurrentThreadId() != programThread.load() || exhausted.exchange(true)) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    faultAddress = reinterpret_cast<std::uintptr_t>(exception->ExceptionRecord->ExceptionAddress);
    CONTEXT &context = *exception->ContextRecord;
    // As if called: the return address's slot below an aligned top, holding 0,
    // where any unwinding ends.
    const auto top = reinterpret_cast<std::uintptr_t>(spareStack + SpareStackSize) & ~0xFULL;
    context.Rsp = top - sizeof(std::uintptr_t);
    *reinterpret_cast<std::uintptr_t *>(context.Rsp) = 0;
    context.Rip = reinterpret_cast<std::uintptr_t>(&EndWithRuntimeError);
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The program's thread ends only with the process, unless a fault that
// nothing could handle ends it: then this ends the process, which would
// otherwise go on without it.
DWORD WINAPI WatchProgramThread(void *thread)
{
    WaitForSingleObject(static_cast<HANDLE>(thread), INFINITE);
    ExitProcess(ToInt(ExitCode::StackOverflow));
}
} // namespace

void InstallStackOverflowHandler()
{
    programThread = GetCurrentThreadId();
    AddVectoredExceptionHandler(1, OnException);
    HANDLE thread = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &thread,
                        SYNCHRONIZE, FALSE, 0)) {
        if (HANDLE watcher = CreateThread(nullptr, WatcherStackSize, WatchProgramThread, thread,
                                          STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr))
            CloseHandle(watcher);
    }
}
