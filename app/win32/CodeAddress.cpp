// SPDX-License-Identifier: MIT
#include "app/win32/CodeAddress.h"

#include "app/win32/System.h"

namespace {
// Remembers each thread's latest throw and turns its return address into an offset within the
// executable. The wrapped __cxa_throw fills the record through NoteThrow before the real throw
// starts, and ThrowOffset reads it later. A newer throw on the same thread overwrites the record.
struct ThrowRecord
{
    const void *object = nullptr;
    const std::type_info *type = nullptr;
    std::uintptr_t returnAddress = 0;
};
thread_local ThrowRecord lastThrow;
} // namespace

std::uintptr_t ExecutableOffset(std::uintptr_t address) noexcept
{
    const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    // With base 0x400000 and image size 0x20000, address 0x412A3C gives 0x12A3C, while 0x420000 is
    // already outside and gives 0.
    if (address < base || address - base >= nt->OptionalHeader.SizeOfImage)
        return 0;
    return address - base;
}

void NoteThrow(const void *object, const std::type_info *type,
               std::uintptr_t returnAddress) noexcept
{
    lastThrow = {object, type, returnAddress};
}

std::uintptr_t ThrowOffset(const void *thrownObject, const std::type_info *type) noexcept
{
    const ThrowRecord &record = lastThrow;
    // The type decides only when there is no object address; the latest throw then matches if its
    // type is equal.
    const bool same = thrownObject ? record.object == thrownObject
                                   : (type && record.type && *record.type == *type);
    return same ? ExecutableOffset(record.returnAddress) : 0;
}

extern "C" {
[[noreturn]] void __real___cxa_throw(void *object, std::type_info *type, void (*destroy)(void *));
[[noreturn]] void __wrap___cxa_throw(void *object, std::type_info *type, void (*destroy)(void *))
{
    // Taken here because inside NoteThrow level 0 would point back into this wrapper.
    NoteThrow(object, type, reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)));
    __real___cxa_throw(object, type, destroy);
}
}
