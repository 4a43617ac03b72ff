// SPDX-License-Identifier: MIT
// Builds templates of literal characters, "%s", "%d", "%%" and a trailing
// lone "%" with arguments that match, and compares FormatText with a plain
// model: everything written out in full, then cut at the limit. Raw inputs
// used as templates with no arguments must still keep to the limit.
#include "number/Convert.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// FormatText takes its arguments as a braced list, so a template holds at most
// this many of them.
constexpr std::size_t MaxArgs = 4;

Text Fill(const Text &format, const std::array<FormatArg, MaxArgs> &a, std::size_t count,
          std::size_t limit)
{
    switch (count) {
    case 0:
        return FormatText(format, {}, limit);
    case 1:
        return FormatText(format, {a[0]}, limit);
    case 2:
        return FormatText(format, {a[0], a[1]}, limit);
    case 3:
        return FormatText(format, {a[0], a[1], a[2]}, limit);
    default:
        return FormatText(format, {a[0], a[1], a[2], a[3]}, limit);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool raw = input.ConsumeBool();
    const std::size_t limit =
        input.ConsumeBool() ? MaxTextLength : input.ConsumeIntegralInRange<std::size_t>(0, 300);

    if (raw) {
        const Text format = input.ConsumeRemainingBytesAsString();
        Check(FormatText(format, {}, limit).size() <= limit, "raw template: output over the limit");
        return 0;
    }

    const bool lonePercentAtEnd = input.ConsumeBool();
    Text format;
    Text expected; // the model: every piece in full
    std::array<FormatArg, MaxArgs> args;
    std::size_t count = 0;
    while (input.remaining_bytes() > 0) {
        int piece = input.ConsumeIntegralInRange<int>(0, 3);
        if (count == MaxArgs && (piece == 1 || piece == 2))
            piece = 3;
        switch (piece) {
        case 0: {
            Text literal = input.ConsumeRandomLengthString(32);
            std::erase(literal, '%');
            format += literal;
            expected += literal;
            break;
        }
        case 1: {
            Text argument = input.ConsumeRandomLengthString(MaxTextLength);
            format += "%s";
            expected += argument; // copied unchanged, "%" and all
            args[count++] = std::move(argument);
            break;
        }
        case 2: {
            const auto value = input.ConsumeIntegral<std::int32_t>();
            format += "%d";
            expected += std::to_string(static_cast<long long>(value));
            args[count++] = value;
            break;
        }
        default:
            format += "%%";
            expected += '%';
            break;
        }
    }
    if (lonePercentAtEnd)
        format += '%'; // produces nothing
    expected.resize(std::min(expected.size(), limit));

    const Text output = Fill(format, args, count, limit);
    Check(output.size() <= limit, "output over the limit");
    Check(output == expected, "output differs from the model");
    return 0;
}
