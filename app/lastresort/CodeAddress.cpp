// SPDX-License-Identifier: MIT
#include "app/lastresort/CodeAddress.h"

#include <atomic>

#include <link.h>

namespace {
// Tells where in the executable an exception was thrown. NoteExecutableMapping stores the
// executable's address range and NoteThrow the latest throw; ThrowOffset checks that record
// against the error asked about and lets ExecutableOffset turn its address into an offset. Until
// the range is noted both bounds are 0, so every offset comes out as 0.
std::atomic<std::uintptr_t> mappingStart{0};
std::atomic<std::uintptr_t> mappingEnd{0};

struct ThrowRecord
{
    const void *object = nullptr;
    const std::type_info *type = nullptr;
    std::uintptr_t returnAddress = 0;
};
// The next throw on the same thread overwrites the record, so an offset must be asked for before
// then.
thread_local ThrowRecord lastThrow;
} // namespace

void NoteThrow(const void *object, const std::type_info *type,
               std::uintptr_t returnAddress) noexcept
{
    lastThrow = {object, type, returnAddress};
}

void NoteExecutableMapping()
{
    // The first object that dl_iterate_phdr reports is the executable itself.
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) -> int {
            std::uintptr_t start = UINTPTR_MAX;
            std::uintptr_t end = 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto &header = info->dlpi_phdr[i];
                if (header.p_type != PT_LOAD)
                    continue;
                start = std::min<std::uintptr_t>(start, info->dlpi_addr + header.p_vaddr);
                end = std::max<std::uintptr_t>(end,
                                               info->dlpi_addr + header.p_vaddr + header.p_memsz);
            }
            // Without a loadable segment start stays above end, and the stored bounds are left as
            // they were.
            if (start < end) {
                mappingStart = start;
                mappingEnd = end;
            }
            // A non-zero result stops the iteration after this first object.
            return 1;
        },
        nullptr);
}

std::uintptr_t ExecutableOffset(std::uintptr_t address) noexcept
{
    const std::uintptr_t start = mappingStart.load(std::memory_order_relaxed);
    const std::uintptr_t end = mappingEnd.load(std::memory_order_relaxed);
    if (address < start || address >= end)
        return 0;
    return address - start;
}

std::uintptr_t ThrowOffset(const void *thrownObject, const std::type_info *type) noexcept
{
    const ThrowRecord &record = lastThrow;
    // The address decides when there is one; otherwise the types must be equal, and a missing type
    // matches nothing.
    const bool same = thrownObject ? record.object == thrownObject
                                   : (type && record.type && *record.type == *type);
    return same ? ExecutableOffset(record.returnAddress) : 0;
}
