// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Writes one line on standard error, "name: reason" with the executable's
// file name. It allocates nothing, needs no library set up and makes only
// async-signal-safe calls, so it works before the libraries have
// initialised, when memory is what ran out and in a signal handler.
void WriteErrorLine(std::string_view reason) noexcept;
