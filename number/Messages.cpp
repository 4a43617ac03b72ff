// SPDX-License-Identifier: MIT
#include "number/Messages.h"

namespace {

struct MessageEntry
{
    int id;
    Text text; // code page 1251
};

} // namespace

const Text &LoadStr(int id)
{
    // A function-local table, so a lookup during static initialisation of
    // another file still finds it built.
    static const MessageEntry table[] = {
        {SInvalidInteger, "'%s' is not a valid integer value"},
    };
    static const Text empty;
    for (const MessageEntry &entry : table) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return empty;
}
