// SPDX-License-Identifier: MIT
// A small program built with clang++ on the release libnumber.a, which GCC
// built with link-time optimisation: the draws, a conversion and an error
// object crossing from the library into this program.
#include "number/Convert.h"
#include "number/Exception.h"
#include "number/Random.h"

#include <cstdio>

int main()
{
    const unsigned first = RandomBelow(1000);
    const unsigned second = RandomBelow(1000);
    std::printf("%u %u %d\n", first, second, static_cast<int>(TextToInteger("$FF")));
    try {
        TextToInteger("abc");
    } catch (const EConvertError &e) {
        std::printf("%s: %s\n", e.ClassName(), e.Message().c_str());
    }
    return 0;
}
