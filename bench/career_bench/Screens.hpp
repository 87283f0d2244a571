#pragma once
// The game on its screens, on the longest save, measured in a process of its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lumora::career_bench {

constexpr const char* kScreensChildFlag = "--report-screens";

// What the screens' process measured: each registered screen's opening, median of three, and
// the process's peak once every screen has been open.
struct ScreensReport {
  std::vector<std::pair<std::string, double>> screenMs;  // slowest first
  std::vector<std::string> notShown;
  double peakBytes = 0;
};

// The report of the last Screens benchmark, for the table.
ScreensReport& screensReport();

// Runs this program with kScreensChildFlag on a copy of the save of range(0) years, once.
void benchScreens(benchmark::State& state);

#ifdef LUMORA_BENCH_SCREENS
// In the child (kScreensChildFlag): the game on the save in `folder`, every screen opened.
int reportScreens(const std::filesystem::path& folder, int argc, char** argv);
#endif

}  // namespace lumora::career_bench
