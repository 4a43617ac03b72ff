// SPDX-License-Identifier: MIT
#include "app/ErrorLine.h"

#include "app/ProgramName.h"

#include <cstddef>
#include <initializer_list>

#if defined(__linux__)
#include <unistd.h>
#endif

// Takes the name from the link /proc/self/exe, or ProgramName when that fails, and writes the line
// piece by piece, unbuffered; outside Linux it writes nothing.
void WriteErrorLine(std::string_view reason) noexcept
{
    std::string_view name = ProgramName;
#if defined(__linux__)
    static char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path silently, so a full buffer counts as failure.
    if (length > 0 && std::size_t(length) < sizeof path) {
        const std::string_view full(path, std::size_t(length));
        // Without a slash, npos + 1 wraps to 0 and keeps everything.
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
