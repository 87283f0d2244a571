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
#include "career_bench/RatioTable.hpp"

namespace lumora::career_bench {

// ---- the benchmarks -----------------------------------------------------------------------

double maximum(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

// One repetition is one week: the player's turn untimed, then the end-week tap and the
// summary's taps timed, so that the repetitions' median is the median week. Between two weeks
// our store checkpoints untimed, as the game does once idle after each week's end
// (WeekCheckpoint times that): a week's commits then find the log as they find it in play.
void benchEndOfWeek(benchmark::State& state, Store store, bool sync) {
  syncing() = sync;
  guarded(state, [&] {
    OpenCareer& career = openCareer(store, int(state.range(0)), "end-of-week");
    playerTurn(career);
    for (auto _ : state) {
      career.sim->endWeekAndCloseSummary();
      if (career.wholeFile) continue;
      state.PauseTiming();
      if (!career.sim->store().checkpoint()) throw std::runtime_error("the checkpoint failed");
      state.ResumeTiming();
    }
    quietConsole().clear();
    // Both hold the whole save: ours as rows of a database with its log, the baseline as one file.
    state.counters["save_MB"] =
        double(career.wholeFile ? fs::file_size(career.wholeFile->file()) : career.sim->saveBytes()) /
        (1024.0 * 1024.0);
  });
}

void benchOpenSave(benchmark::State& state, Store store) {
  syncing() = false;
  guarded(state, [&] {
    const int years = int(state.range(0));
    if (store == Store::Ours) {
      const fs::path folder = scratch().path() / "opening";
      copyFolder(careerSave(years), folder);
      for (auto _ : state) {
        auto sim = std::make_unique<CareerSimulator>(SimulatorOptions{benchSeed(), folder});
        benchmark::DoNotOptimize(sim->game().allAuditionList.data());
        state.PauseTiming();
        sim.reset();
        state.ResumeTiming();
      }
      fs::remove_all(folder);
    } else {
      const fs::path& file = wholeFileOf(years);
      for (auto _ : state) {
        std::unique_ptr<WholeFileGame> game = openWholeFile(file);
        benchmark::DoNotOptimize(game->allAuditionList.data());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
      }
    }
    quietConsole().clear();
  });
}

// One submission for a casting posting: an audition appended to the list, the energy and the
// filmId counter written, in one action.
void benchSubmission(benchmark::State& state, Store store, bool sync) {
  syncing() = sync;
  guarded(state, [&] {
    OpenCareer& career = openCareer(store, int(state.range(0)), "submission");
    Game& game = career.sim->game();
    RolePosting posting;
    posting.movie = eligibleCastingRoles(game.state.isSAG).front();
    posting.role = "Extra";
    posting.payment = 150;
    posting.auditionWeek = game.state.weekNumberForTracking + 2;
    posting.workWeek = game.state.weekNumberForTracking + 6;
    posting.directorName = "Mara Quill";
    for (auto _ : state) {
      game.state.totalEnergyAvailable = std::max<std::int64_t>(game.state.totalEnergyAvailable, 100);
      posting.id = game.state.filmId + 1;
      {
        ActionScope action(game.store);
        if (submitForPosting(game, posting) != SubmissionResult::Submitted)
          throw std::runtime_error("the submission was refused");
      }
      if (career.wholeFile) career.wholeFile->write();
    }
    quietConsole().clear();
  });
}

// What the agent's and manager's letters and pages add up on each visit: the actor's credits of
// the agent's kind, the agent's leads and payouts, the manager's deals and investment payouts.
void benchRepresentationPages(benchmark::State& state) {
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "representation");
    const Game& game = career.sim->game();
    // The career's own representatives when it has them, else ones the lists credit.
    TalentAgent agent = game.allTalentAgents.empty() ? TalentAgent{} : game.allTalentAgents.front();
    for (const Audition& audition : game.allAuditionList)
      if (game.allTalentAgents.empty() && audition.sourceId > 0) agent.id = audition.sourceId;
    Manager manager = game.allManagers.empty() ? Manager{} : game.allManagers.front();
    for (const Endorsement& deal : game.allEndorsements)
      if (game.allManagers.empty() && deal.sourceId > 0) manager.id = deal.sourceId;
    for (auto _ : state) {
      benchmark::DoNotOptimize(agentKindCredits(game.allAuditionList, agent).size());
      benchmark::DoNotOptimize(agentTrackRecord(game, agent).earnings);
      benchmark::DoNotOptimize(managerTrackRecord(game, manager).earnings);
    }
    state.counters["auditions"] = double(game.allAuditionList.size());
  });
}

// The review site's actor page and the week's new-release page walk the whole film list of a
// long career each time they open.
void benchReviewPages(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "reviews");
    Game& game = career.sim->game();
    for (auto _ : state) {
      benchmark::DoNotOptimize(runAction(game, kActorReviewPageAction, "0"));
      benchmark::DoNotOptimize(runAction(game, kNewReleasePageAction));
    }
    state.counters["films"] = double(game.allFilmList.size());
  });
}

// The screenplay portfolio sorts the whole list each time it refreshes. A writer finishes one at
// most every 15 weeks, so a century holds under 400; a career that wrote fewer is topped up.
void benchScreenplayPortfolio(benchmark::State& state) {
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "screenplays");
    std::vector<Screenplay> screenplays = career.sim->game().allScreenplays;
    constexpr std::size_t kCenturyOfScreenplays = 400;
    for (std::int64_t id = std::int64_t(screenplays.size()) + 1; screenplays.size() < kCenturyOfScreenplays;
         ++id) {
      Screenplay s;
      s.id = id;
      s.title = "Screenplay " + std::to_string(id);
      screenplays.push_back(s);
    }
    for (auto _ : state) benchmark::DoNotOptimize(screenplaysNewestFirst(screenplays).front().id);
    state.counters["screenplays"] = double(screenplays.size());
  });
}

void benchMemory(benchmark::State& state, Store store) {
  syncing() = false;
  guarded(state, [&] {
    const int years = int(state.range(0));
    fs::path path;
    if (store == Store::Ours) {
      path = scratch().path() / "memory";
      copyFolder(careerSave(years), path);
    } else {
      path = wholeFileOf(years);
    }
    Memory memory;
    for (auto _ : state) memory = memoryAfterOpening(store, path);
    if (store == Store::Ours) fs::remove_all(path);
    constexpr double kMB = 1024.0 * 1024.0;
    state.counters["resident_MB"] = memory.residentAfter / kMB;
    state.counters["before_opening_MB"] = memory.residentBefore / kMB;
    state.counters["peak_MB"] = memory.peak / kMB;
  });
}

// The money screens' figures on a long career: the rich list's statistics, the balance sheet,
// the sales report in both modes, the angel investments with the best one among the films and
// their payouts, and the residual report sorting every weekly earning.
void benchMoneyScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "money");
    const Game& game = career.sim->game();
    for (auto _ : state) {
      benchmark::DoNotOptimize(careerStatistics(game, "US").domesticTotal);
      benchmark::DoNotOptimize(balanceSheet(game).netWorth);
      benchmark::DoNotOptimize(salesReport(game, kSalesBoxOffice).rows.size());
      benchmark::DoNotOptimize(salesReport(game, kSalesSyndication).rows.size());
      benchmark::DoNotOptimize(angelInvestmentList(game).rows.size());
      benchmark::DoNotOptimize(residualReport(game).size());
    }
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["box_office_rows"] = double(game.allBoxOfficeList.size());
    state.counters["weekly_earnings"] = double(game.allWeeklyEarnings.size());
    state.counters["equity_payouts"] = double(game.allEquityPayouts.size());
    quietConsole().clear();
  });
}

// The legacy of a long life, built at a take-over: the principal films' box office and the
// domestic rows, each looked up among the films.
void benchLegacyRecord(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "legacy");
    Game& game = career.sim->game();
    if (game.allChildList.empty()) game.allChildList.push_back(Child{});
    for (auto _ : state) benchmark::DoNotOptimize(buildLegacy(game, 0, 0).domesticBoxOfficeEarnings);
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["box_office_rows"] = double(game.allBoxOfficeList.size());
  });
}

// The studio's money screens on a long career: the overview and a snapshot gather payouts, box
// office and sales by title once; the syndication list and a detail walk the films and deals.
void benchStudioFinanceScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "studio finance");
    const Game& game = career.sim->game();
    for (auto _ : state) {
      const StudioFinancialOverview overview = studioFinancialOverview(game);
      benchmark::DoNotOptimize(overview.rows.size());
      if (!overview.titles.empty())
        benchmark::DoNotOptimize(
            studioFinancialSnapshot(game, overview.titles.front().filmId, 0).has_value());
      const std::vector<SyndicationRow> rows = syndicationRows(game, eligibleSyndicationFilms(game));
      benchmark::DoNotOptimize(rows.size());
      if (!rows.empty()) benchmark::DoNotOptimize(syndicationDetail(game, rows.front().filmId).has_value());
    }
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["payouts"] = double(game.allEquityPayouts.size());
  });
}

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
  const std::string output = runChild(
      {game, "--data-dir", folder.string(), "--seed", std::to_string(benchSeed()), "--time-launch"}, &launchMs);
  // "launch: T ms from the game's start ...: the application A ms, ... the save loaded L ms, ..."
  double sinceMain = 0, application = 0, load = 0;
  if (std::sscanf(output.c_str(), "launch: %lf ms from the game's start to the home screen drawn: the application %lf ms",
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

// lumora-sim playing 100 years in memory, as its own command line runs it.
void benchSimulatorMemory(benchmark::State& state) {
  guarded(state, [&] {
    double peakMB = 0;
    for (auto _ : state) {
      // Its own last line gives its peak: the kernel's figure for a child counts this bench's
      // memory, copied at the fork.
      const std::string output =
          runChild({besideThisProgram("lumora-sim"), "--years", std::to_string(state.range(0)), "--seed",
                    std::to_string(benchSeed()), "--quiet"});
      const std::size_t at = output.rfind("peak memory ");
      if (at == std::string::npos) throw std::runtime_error("lumora-sim did not say its peak memory");
      peakMB = std::stod(output.substr(at + 12));
    }
    state.counters["peak_MB"] = peakMB;
  });
}

// The checkpoint the game makes once idle after each week's end: the week reaches the disk.
void benchWeekCheckpoint(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "checkpoint");
    for (auto _ : state) {
      state.PauseTiming();
      playerTurn(career);
      career.sim->endWeekAndCloseSummary();
      state.ResumeTiming();
      if (!career.sim->store().checkpoint()) throw std::runtime_error("the checkpoint failed");
    }
    quietConsole().clear();
  });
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
