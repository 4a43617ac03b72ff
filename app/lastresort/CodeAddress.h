// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ErrorDescription.h"
#include "text/Text.h"

#include <cstdint>
#include <typeinfo>

// Code addresses in the error boxes. The executable has no code segments, so
// an address is shown as its offset from the start of the executable's
// mapping, split into two groups of four hex digits: the high and the low
// 16 bits, "0001:2A3C" for offset 0x12A3C. The layout of the box stays that of
// segment:offset, the value is the same in every run whatever address the
// loader chose, and `addr2line -e numgen 0x12A3C` finds the line. An address
// outside the executable, or one that is not known, shows as 0000:0000.

// Notes where the executable is mapped; call once at start-up, before any
// offset is asked for.
void NoteExecutableMapping();

// The address's offset in the executable, 0 when it lies outside it.
// Async-signal-safe once NoteExecutableMapping has run.
std::uintptr_t ExecutableOffset(std::uintptr_t address) noexcept;

// Notes the code that throws an exception object. The throw-site wrapper
// (ThrowSite.cpp) calls it for every throw of an executable linked with
// it; the records are per thread.
void NoteThrow(const void *object, const std::type_info *type,
               std::uintptr_t returnAddress) noexcept;

// The offset of the code that threw the given exception object (the most
// derived object, as thrown), 0 when unknown. Only throws compiled into an
// executable linked with the throw-site wrapper are seen, and only on Linux.
std::uintptr_t ThrowOffset(const void *thrownObject, const std::type_info *type) noexcept;
