// SPDX-License-Identifier: MIT
// Cost of one draw against the bare recurrence, and of reading bound texts.
#include "number/Convert.h"
#include "number/Exception.h"
#include "number/Random.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Keeps a value alive without telling the compiler that all memory may have
// changed, so a state the loop keeps in a register may stay there.
template <typename T> inline void KeepValue(T value)
{
#if defined(__GNUC__) || defined(__clang__)
    asm volatile("" : : "r"(value));
#else
    benchmark::DoNotOptimize(value);
#endif
}

std::uint16_t InlineDraw(std::uint32_t &seed, std::uint16_t range)
{
    seed = seed * 134775813u + 1u;
    return static_cast<std::uint16_t>((std::uint64_t{seed} * range) >> 32);
}

// The floor: the same recurrence and scaling written inline, state in a local.
void BM_InlineRecurrence(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        KeepValue(InlineDraw(seed, 1000));
    }
}
BENCHMARK(BM_InlineRecurrence);

void BM_RandomBelow(benchmark::State &state)
{
    for (auto _ : state) {
        KeepValue(RandomBelow(1000));
    }
}
BENCHMARK(BM_RandomBelow);

// The same pair with the library's sink, which forces every global through
// memory on each draw: the state in a global pays a store and a reload.
void BM_InlineRecurrenceMemorySink(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InlineDraw(seed, 1000));
    }
}
BENCHMARK(BM_InlineRecurrenceMemorySink);

std::uint32_t globalSeed = 0;

void BM_InlineRecurrenceGlobalStateMemorySink(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(InlineDraw(globalSeed, 1000));
    }
}
BENCHMARK(BM_InlineRecurrenceGlobalStateMemorySink);

void BM_RandomBelowMemorySink(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(RandomBelow(1000));
    }
}
BENCHMARK(BM_RandomBelowMemorySink);

void ConvertText(benchmark::State &state, const Text &text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextToInteger(text));
    }
}

void BM_TextToIntegerShort(benchmark::State &state)
{
    ConvertText(state, "1000");
}
BENCHMARK(BM_TextToIntegerShort);

void BM_TextToIntegerFullLength(benchmark::State &state)
{
    ConvertText(state, Text(254, ' ') + "7");
}
BENCHMARK(BM_TextToIntegerFullLength);

// The failure builds its message and raises it.
void BM_TextToIntegerFullLengthFails(benchmark::State &state)
{
    const Text text = Text(254, ' ') + "x";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(TextToInteger(text));
        } catch (const EConvertError &error) {
            benchmark::DoNotOptimize(error.Message().data());
        }
    }
}
BENCHMARK(BM_TextToIntegerFullLengthFails);

} // namespace

BENCHMARK_MAIN();
