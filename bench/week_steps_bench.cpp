// The cost of each step of the week's table in a played career: a career of a few years is
// played in memory, then each repetition plays one more week (the player's turn untimed) and
// times every step as the end-week tap and the summary walk the table.
//
//   week_steps_bench [benchmark flags]
//
// Each step is a counter: its mean wall time per week, in microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "week/WeekSteps.hpp"

namespace {

using namespace lumora;
using Clock = std::chrono::steady_clock;

constexpr int kWeeksPerYear = 52;

void BM_WeekSteps(benchmark::State& state) {
  // The rules' console lines would flood the report; they are collected and dropped.
  ConsoleCapture console;
  CareerSimulator sim(SimulatorOptions{1});
  for (int week = 0; week < state.range(0) * kWeeksPerYear; ++week) sim.playWeek();
  console.clear();

  std::map<std::string, double> totals;  // microseconds per step, over all timed weeks
  Clock::time_point started;
  sim.setStepObserver([&](const WeekStep& step, bool finished) {
    if (!finished) {
      started = Clock::now();
      return;
    }
    totals[step.name] += std::chrono::duration<double, std::micro>(Clock::now() - started).count();
  });
  for (auto _ : state) {
    state.PauseTiming();
    console.clear();
    sim.playerTurn();
    state.ResumeTiming();
    sim.endWeekAndCloseSummary();
  }
  for (const WeekStep& step : weekStepTable()) {
    state.counters[step.name] = benchmark::Counter(totals[step.name], benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_WeekSteps)->Arg(1)->Arg(10)->Iterations(52)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
