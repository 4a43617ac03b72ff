// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

// Stacks that do not depend on the stack limit the program was started with.
// A limit of a few kilobytes (ulimit -s 16) is enough to start the process
// but not to run Qt on it.

// The stack of the runtime-error box: as much as a program's main thread
// gets by default.
inline constexpr std::size_t BoxStackSize = 8u << 20;

// The least stack that Qt's own threads (the window system's events, the
// session bus) get. By default a thread gets as much as the stack limit
// allows the main thread, which under a small limit is too little for them.
inline constexpr std::size_t LeastThreadStackSize = 1u << 20;

// Gives every thread made from now on at least LeastThreadStackSize of
// stack; call before any thread is made.
void KeepThreadStacksRoomy();

// Runs work on a thread of its own with a stack of the given size and returns
// its result; the calling thread only waits. When no such thread can be made,
// work runs on the calling thread.
int RunOnOwnStack(std::size_t stackSize, const std::function<int()> &work);
