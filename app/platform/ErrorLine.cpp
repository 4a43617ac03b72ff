// SPDX-License-Identifier: MIT
#include "app/platform/ErrorLine.h"

#include "app/platform/ProgramName.h"

#include <cstddef>
#include <initializer_list>

#include <unistd.h>

void WriteErrorLine(std::string_view reason) noexcept
{
    std::string_view name = ProgramName;
    static char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path silently and adds no NUL, so a result of 4096 bytes may be
    // incomplete and ProgramName stays.
    if (length > 0 && std::size_t(length) < sizeof path) {
        const std::string_view full(path, std::size_t(length));
        name = full.substr(full.rfind('/') + 1);
    }
    // Plain write calls, no stdio or heap, because the signal handlers in DisplayWatch.cpp call
    // this.
    for (const std::string_view part :
         {name, std::string_view(": "), reason, std::string_view("\n")})
        if (write(STDERR_FILENO, part.data(), part.size()) < 0)
            return;
}
