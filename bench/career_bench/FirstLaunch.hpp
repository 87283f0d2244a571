#pragma once
// The game's first launch, each in a fresh process, timed against its floor.
#include <benchmark/benchmark.h>

namespace lumora::career_bench {

// Pairs of the floor and the game in turn, on the save of range(0) years (0: a new game).
void benchFirstLaunch(benchmark::State& state);

}  // namespace lumora::career_bench
