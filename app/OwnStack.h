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

// Runs work on a thread of its own with a stack of the given size and returns
// its result; the calling thread only waits. When no such thread can be made,
// work runs on the calling thread.
int RunOnOwnStack(std::size_t stackSize, const std::function<int()> &work);
