#include "career_bench/Screens.hpp"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "career_bench/OpenCareer.hpp"
#include "career_bench/Processes.hpp"
#include "career_bench/Saves.hpp"

#ifdef LUMORA_BENCH_SCREENS
#include <cstdlib>
#include <memory>

#include "app/AppSession.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#endif

namespace lumora::career_bench {

ScreensReport& screensReport() {
  static ScreensReport report;
  return report;
}

#ifdef LUMORA_BENCH_SCREENS
// In the child: the game as the player starts it (offscreen), on the save in `folder`, launched
// once; then every registered screen is opened over the home screen, drawn and closed again,
// three times. (The launch is timed in processes of the game's own: see timeFirstLaunch.)
int reportScreens(const fs::path& folder, int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ConsoleCapture console;
  Application app(argc, argv);
  SessionOptions options;
  options.dataDirectory = folder;
  options.seed = benchSeed();
  auto session = std::make_unique<AppSession>(options);
  session->window().show();
  session->launch();
  console.clear();
  ScreenDriver driver(session->window());
  for (const std::string& name : session->storyboard().screenNames()) {
    std::vector<double> times;
    for (int round = 0; round < 3; ++round) {
      const auto start = std::chrono::steady_clock::now();
      if (!driver.show(name).empty()) break;
      driver.settleAnimations();
      benchmark::DoNotOptimize(session->window().grab());
      times.push_back(millisecondsSince(start));
      // Back to the home screen, an alert the screen raised included.
      while (driver.dismiss().empty()) {
      }
      console.clear();
    }
    if (times.empty()) {
      std::cout << "unshown " << name << std::endl;
    } else {
      std::cout << "screen " << name << ' ' << median(times) << std::endl;
    }
  }
  std::cout << "peak " << peakResidentBytes() << std::endl;
  return 0;
}
#endif

// The game on its screens, on the longest save: once, in a process of its own (see reportScreens).
void benchScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
#ifndef LUMORA_BENCH_SCREENS
    throw std::runtime_error("built without the screens (Qt 6 was not found)");
#else
    const fs::path folder = scratch().path() / "screens";
    copyFolder(careerSave(int(state.range(0))), folder);
    std::string output;
    ScreensReport& report = screensReport();
    report = {};
    for (auto _ : state) output = runChild({besideThisProgram("career_bench"), kScreensChildFlag, folder.string()});
    fs::remove_all(folder);
    std::istringstream lines(output);
    for (std::string kind; lines >> kind;) {
      if (kind == "screen") {
        std::string name;
        double ms = 0;
        lines >> name >> ms;
        report.screenMs.emplace_back(name, ms);
      } else if (kind == "unshown") {
        std::string name;
        lines >> name;
        report.notShown.push_back(name);
      } else if (kind == "peak") {
        lines >> report.peakBytes;
      }
    }
    if (report.screenMs.empty()) throw std::runtime_error("the screens' process said nothing");
    std::sort(report.screenMs.begin(), report.screenMs.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    state.counters["screens"] = double(report.screenMs.size());
    state.counters["slowest_screen_ms"] = report.screenMs.front().second;
    state.counters["peak_MB"] = report.peakBytes / (1024.0 * 1024.0);
#endif
  });
}

}  // namespace lumora::career_bench
