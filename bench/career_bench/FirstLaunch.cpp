#include "career_bench/FirstLaunch.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "career_bench/OpenCareer.hpp"
#include "career_bench/Processes.hpp"
#include "career_bench/Saves.hpp"

namespace lumora::career_bench {

namespace {

// The first launch of the game, each in a fresh process on a fresh copy of the save, against
// its floor: the least a Qt Widgets program does before its first frame (launch_floor, built
// beside this program: a phone-sized window, a label with an emoji, four buttons). Each is timed
// from starting its process to the first line it prints, once its window is drawn.
struct LaunchTimes {
  std::vector<double> launchMs, floorMs, ratios;  // ratios pair by pair
  std::vector<double> beforeMainMs;   // of the launch, the process's start before the game's first line
  std::vector<double> applicationMs;  // the application (the platform, its fonts)
  std::vector<double> loadMs;         // the save's load
};

// One first launch of the game (the binary beside this one) on the save in `folder`, as a player
// starts it, and the steps the game tells of with --time-launch.
void timeFirstLaunch(const fs::path& folder, LaunchTimes& times) {
  const std::string game = besideThisProgram("lumora").string();
  double launchMs = 0;
  const std::string output =
      runChild({game, "--data-dir", folder.string(), "--seed", std::to_string(benchSeed()), "--time-launch"},
               &launchMs);
  // "launch: T ms from the game's start ...: the application A ms, ... the save loaded L ms, ..."
  double sinceMain = 0, application = 0, load = 0;
  if (std::sscanf(output.c_str(),
                  "launch: %lf ms from the game's start to the home screen drawn: the application %lf ms",
                  &sinceMain, &application) != 2)
    throw std::runtime_error(game + " --time-launch said: " + output);
  const std::size_t loaded = output.find("the save loaded ");
  if (loaded == std::string::npos || std::sscanf(output.c_str() + loaded, "the save loaded %lf", &load) != 1)
    throw std::runtime_error(game + " --time-launch said: " + output);
  times.launchMs.push_back(launchMs);
  times.beforeMainMs.push_back(std::max(0.0, launchMs - sinceMain));
  times.applicationMs.push_back(application);
  times.loadMs.push_back(load);
}

}  // namespace

// 21 pairs, the floor and the game in turn, on the save of range(0) years (0: a new game): fewer
// let a few slow runs on a busy machine move the median.
void benchFirstLaunch(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int years = int(state.range(0));
    const std::string floor = besideThisProgram("launch_floor").string();
    LaunchTimes times;
    constexpr int kPairs = 21;
    for (auto _ : state) {
      for (int pair = 0; pair < kPairs; ++pair) {
        double floorMs = 0;
        runChild({floor}, &floorMs);
        times.floorMs.push_back(floorMs);
        const fs::path folder = scratch().path() / "first-launch";
        if (years > 0) copyFolder(careerSave(years), folder);
        timeFirstLaunch(folder, times);
        fs::remove_all(folder);
        times.ratios.push_back(times.launchMs.back() / floorMs);
      }
    }
    state.counters["launch_ms"] = median(times.launchMs);
    state.counters["floor_ms"] = median(times.floorMs);
    state.counters["launch_ratio"] = median(times.ratios);
    state.counters["launch_pairs"] = double(times.ratios.size());
    state.counters["launch_before_main_ms"] = median(times.beforeMainMs);
    state.counters["launch_application_ms"] = median(times.applicationMs);
    state.counters["launch_load_ms"] = median(times.loadMs);
  });
}

}  // namespace lumora::career_bench
