// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// The program's handlers run inside a guard that the application shell hands
// to this layer once at start-up. The layer never calls into the shell, and
// no exception of a handler unwinds into the toolkit.
using Handler = std::function<void()>;
using HandlerGuard = std::function<void(const Handler &)>;

// Sets the guard; an empty guard means "run the handler and drop whatever
// escapes it".
void SetHandlerGuard(HandlerGuard guard);

// Runs one of the program's handlers inside the guard. Nothing escapes.
void RunHandler(const Handler &handler);
