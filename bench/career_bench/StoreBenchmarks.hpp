#pragma once
// The store's benchmarks on the career saves, ours against the baseline where both apply: the
// week's end, opening the save, one action's write, memory and the week's checkpoint.
#include <benchmark/benchmark.h>

#include "career_bench/OpenCareer.hpp"

namespace lumora::career_bench {

void benchEndOfWeek(benchmark::State& state, Store store, bool sync);
void benchOpenSave(benchmark::State& state, Store store);
void benchSubmission(benchmark::State& state, Store store, bool sync);
void benchMemory(benchmark::State& state, Store store);
void benchWeekCheckpoint(benchmark::State& state);
void benchSimulatorMemory(benchmark::State& state);

}  // namespace lumora::career_bench
