// SPDX-License-Identifier: MIT
// The throw-site wrapper. An executable linked with it passes every throw
// compiled into it through here (its link wraps __cxa_throw), so its error
// boxes can say where an error was raised. Only the program and the tests of
// those addresses link it; elsewhere a throw's address shows as 0000:0000.
#include "app/lastresort/CodeAddress.h"

#include <cstdint>
#include <typeinfo>

extern "C" {
[[noreturn]] void __real___cxa_throw(void *object, std::type_info *type, void (*destroy)(void *));
[[noreturn]] void __wrap___cxa_throw(void *object, std::type_info *type, void (*destroy)(void *))
{
    NoteThrow(object, type, reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)));
    __real___cxa_throw(object, type, destroy);
}
}
