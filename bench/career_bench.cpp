// Long careers, made by the simulator and kept on disk: the week's end, opening the save, one
// action's write and the memory of an open save (and, on ours alone, what the agent's and
// manager's pages add up), on our store and on the baseline the phone
// platform's own defaults store gives: the whole save as one binary property list, rewritten
// whole at each write.
//
//   career_bench [benchmark flags]
//
// The saves (1, 10, 50 and 100 years, one seed) are made on first use in a temporary folder
// that is removed at exit; a table of baseline/ours ratios follows the benchmarks, with neither
// store syncing (ours as it plays; the baseline's file left to the system) and with both syncing
// each write to the disk (ours at each commit; the baseline's new file and its folder, as a
// phone's store writing atomically does).
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "career_bench/FirstLaunch.hpp"
#include "career_bench/OpenCareer.hpp"
#include "career_bench/PageBenchmarks.hpp"
#include "career_bench/Processes.hpp"
#include "career_bench/RatioTable.hpp"
#include "career_bench/Saves.hpp"
#include "career_bench/Screens.hpp"
#include "career_bench/StoreBenchmarks.hpp"

// The parts are units of bench/career_bench/; this file registers their benchmarks in the order
// they run, and runs them (or, given a child's flag, what that child measures).
namespace lumora::career_bench {
namespace {

double maximum(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

void registerBenchmarks() {
  for (bool sync : {false, true}) {
    syncing() = sync;
    for (Store store : {Store::Ours, Store::Baseline}) {
      auto* weeks = benchmark::RegisterBenchmark(("EndOfWeek/" + storeName(store)).c_str(), benchEndOfWeek,
                                                 store, sync);
      if (sync) {
        weeks->Arg(kLongestCareer);
      } else {
        for (int years : kCareerYears) weeks->Arg(years);
      }
      // The baseline's weeks are slow; fewer of them still give a steady median.
      weeks->Iterations(1)
          ->Repetitions(store == Store::Ours ? 52 : 26)
          ->ComputeStatistics("max", maximum)
          ->ReportAggregatesOnly()
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  syncing() = false;
  for (Store store : {Store::Ours, Store::Baseline}) {
    benchmark::RegisterBenchmark(("OpenSave/" + storeName(store)).c_str(), benchOpenSave, store)
        ->Arg(kLongestCareer)
        ->Iterations(2)
        ->Repetitions(5)
        ->ReportAggregatesOnly()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  for (bool sync : {false, true}) {
    syncing() = sync;
    for (Store store : {Store::Ours, Store::Baseline}) {
      benchmark::RegisterBenchmark(("Submission/" + storeName(store)).c_str(), benchSubmission, store, sync)
          ->Arg(kLongestCareer)
          ->Iterations(store == Store::Ours ? 50 : 10)
          ->Repetitions(5)
          ->ReportAggregatesOnly()
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  syncing() = false;
  benchmark::RegisterBenchmark("RepresentationPages/ours", benchRepresentationPages)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReviewPages/ours", benchReviewPages)
      ->Arg(kLongestCareer)
      ->Iterations(20)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ScreenplayPortfolio/ours", benchScreenplayPortfolio)
      ->Arg(kLongestCareer)
      ->Unit(benchmark::kMicrosecond);
  for (Store store : {Store::Ours, Store::Baseline}) {
    benchmark::RegisterBenchmark(("MemoryAfterOpening/" + storeName(store)).c_str(), benchMemory, store)
        ->Arg(kLongestCareer)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("WeekCheckpoint/ours", benchWeekCheckpoint)
      ->Arg(kLongestCareer)
      ->Iterations(1)
      ->Repetitions(26)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Screens/ours", benchScreens)
      ->Arg(kLongestCareer)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  // A player's launch is always the first in its process: a new game, a year's save and the
  // longest.
  benchmark::RegisterBenchmark("FirstLaunch/ours", benchFirstLaunch)
      ->Args({0})
      ->Args({1})
      ->Args({kLongestCareer})
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SimulatorMemory/ours", benchSimulatorMemory)
      ->Arg(kLongestCareer)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MoneyScreens/ours", benchMoneyScreens)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LegacyRecord/ours", benchLegacyRecord)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StudioFinanceScreens/ours", benchStudioFinanceScreens)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace lumora::career_bench

using namespace lumora::career_bench;

int main(int argc, char** argv) {
#ifdef LUMORA_BENCH_SCREENS
  if (argc == 3 && std::string_view(argv[1]) == kScreensChildFlag) {
    try {
      return reportScreens(argv[2], argc, argv);
    } catch (const std::exception& e) {
      std::cerr << "career_bench: " << e.what() << "\n";
      return 1;
    }
  }
#endif
  if (argc == 4 && std::string_view(argv[1]) == kMemoryChildFlag) {
    try {
      return reportMemoryAfterOpening(std::string_view(argv[2]) == "ours" ? Store::Ours : Store::Baseline,
                                      argv[3]);
    } catch (const std::exception& e) {
      std::cerr << "career_bench: " << e.what() << "\n";
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quietConsole();
  registerBenchmarks();
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  currentCareer().reset();
  scratch().remove();
  benchmark::Shutdown();
  return 0;
}
