// SPDX-License-Identifier: MIT
// A deliberate heap overflow, built only into the sanitizer build: if the
// sanitizer flags ever stop reaching the compiler, this test fails and the
// sanitizer suite cannot pass silently uninstrumented.
#include <cstdio>
#include <memory>

int main(int argc, char *[])
{
    auto bytes = std::make_unique<char[]>(4);
    volatile int index = 3 + argc; // 4 with no arguments: one past the end
    bytes[index] = 1;
    std::puts("not caught");
    return 0;
}
