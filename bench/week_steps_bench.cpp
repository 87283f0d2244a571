// The cost of each step of the week's table in a played career: a career of a few years is
// played in memory, then each repetition plays one more week (the player's turn untimed) and
// times every step as the end-week tap and the summary walk the table. Then the fame score of
// the acting tab over a long career's titles.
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
#include "week/FameScore.hpp"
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

// The fame score the acting tab computes each time it is shown, over a career of the given
// years with a film or series released every other week and eight box-office territories each.
void BM_FameScore(benchmark::State& state) {
  ConsoleCapture console;
  CareerSimulator sim(SimulatorOptions{1});
  Game& game = sim.game();
  const std::int64_t titles = state.range(0) * kWeeksPerYear / 2;
  game.state.weekNumberForTracking = state.range(0) * kWeeksPerYear + 1;
  for (std::int64_t id = 1; id <= titles; ++id) {
    Film film;
    film.filmId = id;
    film.typeOfFilm = id % 3 == 0 ? 1 : 0;
    film.isPrincipal = id % 2;
    film.weekReleased = id * 2;
    film.budget = 1'000'000.0;
    film.imbdRating = 6.5;
    film.imbdMetascore = 60;
    game.allFilmList.push_back(film);
    for (std::int64_t country = 0; country < 8; ++country) {
      BoxOffice row;
      row.filmId = id;
      row.countryId = country;
      row.totalGross = 250'000.0;
      game.allBoxOfficeList.push_back(row);
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(computeFameBreakdown(game).level);
  state.counters["titles"] = double(titles);
}
BENCHMARK(BM_FameScore)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
