// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ErrorDescription.h"
#include "text/Text.h"

#include <cstdint>
#include <typeinfo>

// Code addresses in the error boxes. The executable has no code segments, so
// an address is shown as its offset from the executable's base (where the
// loader put it, which differs from run to run), split into the high and the
// low 16 bits: "0001:2A3C" for offset 0x12A3C, the relative virtual address
// that `x86_64-w64-mingw32-addr2line -e numgen.exe` finds with the image
// base added. An address outside the executable shows as 0000:0000.

// The address's offset in the executable, 0 when it lies outside it.
// Safe on an exhausted stack: it reads the loaded image's own header.
std::uintptr_t ExecutableOffset(std::uintptr_t address) noexcept;

// Every throw in the executable passes its object, type and the code that
// threw it here (the link wraps __cxa_throw); the records are per thread.
void NoteThrow(const void *object, const std::type_info *type,
               std::uintptr_t returnAddress) noexcept;

// The offset of the code that threw the given exception object (the most
// derived object, as thrown), or for a thrown type when no object is at
// hand; 0 when unknown.
std::uintptr_t ThrowOffset(const void *thrownObject, const std::type_info *type) noexcept;
