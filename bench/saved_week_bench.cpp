// Weeks played on from a long career's save on disk: the save is copied and opened once, then
// each repetition is one week (the player's turn untimed, the end-week tap and the summary
// timed, the checkpoint after it untimed, as the game does once idle). Opening the save is
// outside the loop, so a profiler run over a few hundred weeks sees the week alone.
//
//   saved_week_bench [benchmark flags]
//
// The saves are the career bench's (LUMORA_BENCH_SAVES=FOLDER, with seed-S/career-N/ inside for
// the seed LUMORA_BENCH_SEED, 16 when unset); a save that is not there skips its benchmark.
// LUMORA_WEEKS sets the weeks played (52 when unset). Counters: the first week after opening,
// untimed by the repetitions (`first_week_ms`), the median week (`median_ms`)
// and its processor time (`median_cpu_ms`, steadier on a shared machine); per week, the log's
// bytes the week wrote (`log_KB`, pages and their headers) and the weekly steps' own wall time
// (`steps_ms`, and by name each step taking a twentieth of it or more); the median week's steps
// (`median_steps_ms`: a mean is lifted by the rare week whose list outgrows its room).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"

namespace {

namespace fs = std::filesystem;
using namespace lumora;
using Clock = std::chrono::steady_clock;

std::string environment(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}

fs::path savedCareer(std::int64_t years) {
  return fs::path(environment("LUMORA_BENCH_SAVES", "")) /
         ("seed-" + environment("LUMORA_BENCH_SEED", "16")) / ("career-" + std::to_string(years));
}

std::uintmax_t fileSize(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

// The thread's own processor time: on a shared machine it moves less than the wall time.
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_SavedWeek(benchmark::State& state) {
  const fs::path save = savedCareer(state.range(0));
  if (!fs::exists(save / CareerSimulator::kSaveFileName)) {
    state.SkipWithError(("no save at " + save.string() + " (set LUMORA_BENCH_SAVES)").c_str());
    return;
  }
  ConsoleCapture console;
  const fs::path folder = fs::temp_directory_path() / ("lumora-saved-week-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(save / CareerSimulator::kSaveFileName, folder / CareerSimulator::kSaveFileName);
  const fs::path log = folder / (std::string(CareerSimulator::kSaveFileName) + "-wal");
  {
    CareerSimulator sim(SimulatorOptions{std::stoull(environment("LUMORA_BENCH_SEED", "16")), folder});
    double logBytes = 0;
    double stepsMs = 0;
    std::map<std::string, double> stepMs;
    Clock::time_point stepStarted;
    sim.setStepObserver([&](const WeekStep& step, bool finished) {
      if (!finished) {
        stepStarted = Clock::now();
        return;
      }
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - stepStarted).count();
      stepsMs += ms;
      stepMs[step.name] += ms;
    });
    // One week first, apart, so that nothing is measured cold: the first after opening reads back
    // what its saves compare (`first_week_ms`).
    sim.playerTurn();
    const Clock::time_point firstStarted = Clock::now();
    sim.endWeekAndCloseSummary();
    state.counters["first_week_ms"] =
        std::chrono::duration<double, std::milli>(Clock::now() - firstStarted).count();
    sim.store().checkpoint();
    stepsMs = 0;
    stepMs.clear();
    std::vector<double> weeks, cpuWeeks, stepWeeks;
    for (auto _ : state) {
      state.PauseTiming();
      sim.playerTurn();
      console.clear();
      state.ResumeTiming();
      const Clock::time_point started = Clock::now();
      const double cpuStarted = threadCpuMs();
      const double stepsBefore = stepsMs;
      sim.endWeekAndCloseSummary();
      stepWeeks.push_back(stepsMs - stepsBefore);
      weeks.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
      cpuWeeks.push_back(threadCpuMs() - cpuStarted);
      state.PauseTiming();
      logBytes += double(fileSize(log));
      sim.store().checkpoint();
      state.ResumeTiming();
    }
    state.counters["median_ms"] = median(weeks);
    state.counters["median_cpu_ms"] = median(cpuWeeks);
    state.counters["log_KB"] = benchmark::Counter(logBytes / 1024.0, benchmark::Counter::kAvgIterations);
    state.counters["steps_ms"] = benchmark::Counter(stepsMs, benchmark::Counter::kAvgIterations);
    state.counters["median_steps_ms"] = median(stepWeeks);
    // The steps that take a twentieth of the steps' time or more, each on its own.
    for (const auto& [name, ms] : stepMs) {
      if (ms * 20 >= stepsMs)
        state.counters[name] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    }
  }
  fs::remove_all(folder);
}

const int kWeeks = std::stoi(environment("LUMORA_WEEKS", "52"));
BENCHMARK(BM_SavedWeek)->Arg(1)->Arg(100)->Iterations(kWeeks)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
