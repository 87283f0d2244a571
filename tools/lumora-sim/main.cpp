// lumora-sim: plays a whole career without a screen and reports what each in-game year cost.
//
//   lumora-sim [--years N] [--seed S] [--data-dir DIR] [--report FILE] [--log FILE] [--quiet] [--version]
//   lumora-sim --replay LOG --seed S   plays a logged run again; its save's fingerprint is the run's
//
// At the end it prints what the run did: how often each action of the catalogue ran (a warning
// names those that never did), the weekly steps, and the records each list holds.
// With --data-dir the save is a real one on disk, and a run resumes a save that is already
// there, playing on until the career is N years long. Exit status: 0 when the career reached
// its length, 1 when an invariant broke or the save could not be used, 2 for bad options.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ActionCatalogue.hpp"
#include "platform/foundation/CommandLine.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "sim/SimOptions.hpp"
#include "state/SaveDamageReport.hpp"

#ifndef LUMORA_VERSION
#define LUMORA_VERSION "0"
#endif

namespace {

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
  return values[middle];
}

// What the run did: the actions and steps by how often they ran, and what each list holds.
constexpr std::size_t kDecade = 10;

void printRunReport(const lumora::CareerSimulator& sim) {
  const lumora::SimulatorReport& report = sim.report();
  std::printf("actions (ran, refused):\n");
  for (const auto& [name, tally] : report.actions)
    std::printf("  %-22s %9lld %9lld\n", name.c_str(), static_cast<long long>(tally.ran),
                static_cast<long long>(tally.refused));
  if (!report.weeklySteps.empty()) {
    std::printf("weekly steps (ran):\n");
    for (const auto& [name, count] : report.weeklySteps)
      std::printf("  %-22s %9lld\n", name.c_str(), static_cast<long long>(count));
  }
  std::printf("records per list:\n");
  for (const auto& [name, count] : sim.listSizes()) std::printf("  %-28s %9zu\n", name.c_str(), count);
  std::printf(
      "the life, by decade (titles wrapped, energy spent, cash spent, least cash; at its end: cash, energy "
      "max, age, fame):\n");
  for (const lumora::SimulatorReport::Span& decade : report.spans(kDecade)) {
    const lumora::YearOfPlay& lived = decade.lived;
    std::printf("  years %3zu-%-3zu %6lld %9lld %16.0f %16.0f %16.0f %4lld %4lld %4lld\n", decade.firstYear,
                decade.lastYear, static_cast<long long>(lived.titlesWrapped),
                static_cast<long long>(lived.energySpent), lived.cashSpent, lived.cashLowest, lived.cashAtEnd,
                static_cast<long long>(lived.energyMax), static_cast<long long>(lived.age),
                static_cast<long long>(lived.fame));
  }
  for (const std::string& name : report.neverRanUnexpectedly())
    std::fprintf(stderr, "lumora-sim: warning: the action \"%s\" never ran\n", name.c_str());
  for (const std::string& line : report.idleSpans(kDecade))
    std::fprintf(stderr, "lumora-sim: warning: the career went idle: %s\n", line.c_str());
  for (const std::string& line : report.spansShortOfCash(kDecade, lumora::policy::kCarefulCashFloor))
    std::fprintf(stderr, "lumora-sim: warning: the player spent what it did not have: %s\n", line.c_str());
}

// Plays a logged run's actions again on a fresh game of the same seed: the opening's own taps
// first (the simulator's start-up runs them), then each line as the player's tap. A line the log
// ran and the replay refused (or the other way round) stops it.
int replay(const lumora::SimOptions& options) {
  std::ifstream in(*options.replay);
  if (!in) {
    std::cerr << "lumora-sim: cannot read the log file \"" << *options.replay << "\"\n";
    return 2;
  }
  lumora::ConsoleCapture console;
  const std::vector<lumora::PolicyMove> none;
  lumora::SimulatorOptions simOptions;
  simOptions.seed = options.seed;
  simOptions.policy = &none;
  simOptions.summaryPolicy = &none;
  if (options.dataDir) simOptions.dataDirectory = *options.dataDir;
  simOptions.scratchFile = true;
  try {
    lumora::CareerSimulator sim(simOptions);
    std::int64_t opening = 0;
    for (const auto& [name, tally] : sim.report().actions) opening += tally.ran + tally.refused;
    std::int64_t number = 0;
    for (std::string line; std::getline(in, line);) {
      if (++number <= opening) continue;
      const auto logged = lumora::parseLoggedAction(line);
      const lumora::ActionEntry* entry = logged ? lumora::findAction(logged->action) : nullptr;
      if (!entry) {
        std::cerr << "lumora-sim: " << *options.replay << " line " << number
                  << " is not an action of the log: " << line << "\n";
        return 1;
      }
      if (bool(sim.act(*entry, logged->choice).verdict) != logged->ran) {
        std::cerr << "lumora-sim: " << *options.replay << " line " << number << " "
                  << (logged->ran ? "ran" : "was refused")
                  << " in the logged run but not in the replay: " << line << "\n";
        return 1;
      }
    }
    sim.checkFullInvariants();
    std::printf("lumora-sim: replayed %lld actions (seed %llu); save fingerprint %016llx\n",
                static_cast<long long>(number), static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(sim.saveFingerprint()));
    return 0;
  } catch (const std::exception& e) {
    for (const std::string& line : console.lines()) std::cerr << line << "\n";
    std::cerr << "lumora-sim: replay stopped: " << e.what() << "\n";
    return 1;
  }
}

// This process's own peak resident memory. getrusage's figure is no good when a big program
// started the simulator: the kernel keeps the parent's size, copied at the fork, across the exec.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const lumora::SimOptions options = lumora::parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << lumora::commandLineFault("lumora-sim", options.error, lumora::simUsage());
    return 2;
  }
  if (options.help) {
    std::cout << lumora::simUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "lumora-sim " << LUMORA_VERSION << "\n";
    return 0;
  }

  if (options.replay) return replay(options);

  std::ofstream log;
  if (options.log) {
    log.open(*options.log);
    if (!log) {
      std::cerr << "lumora-sim: cannot write the log file \"" << *options.log << "\"\n";
      return 2;
    }
  }
  std::ofstream report;
  if (options.report) {
    report.open(*options.report);
    if (!report) {
      std::cerr << "lumora-sim: cannot write the report file \"" << *options.report << "\"\n";
      return 2;
    }
  }

  // The rules' console lines (mended records, scores sent) would drown the report: they are
  // kept for the week being played and shown only when that week breaks something.
  lumora::ConsoleCapture console;

  const auto started = std::chrono::steady_clock::now();
  try {
    lumora::SimulatorOptions simOptions;
    simOptions.seed = options.seed;
    if (options.dataDir) simOptions.dataDirectory = *options.dataDir;
    simOptions.scratchFile = true;
    if (log) simOptions.actionLog = &log;
    lumora::CareerSimulator sim(simOptions);
    // What opening found damaged, as the game would say it at launch.
    const std::string damage = lumora::saveDamageMessage(sim.store().damage());
    if (!damage.empty()) std::printf("lumora-sim: %s: %s\n", lumora::kSaveDamageTitle, damage.c_str());
    sim.checkFullInvariants();

    const std::int64_t totalWeeks = options.years * 52;
    // Where a resumed save stood tells a run that was killed how far it had come.
    if (options.dataDir && !options.quiet) {
      std::printf("lumora-sim: save opened after %lld weeks played; playing to week %lld\n",
                  static_cast<long long>(sim.weeksPlayed()), static_cast<long long>(totalWeeks));
      std::fflush(stdout);
    }
    bool headerWritten = false;
    std::vector<double> weekMs, endWeekMs;
    while (sim.weeksPlayed() < totalWeeks) {
      console.clear();
      const lumora::WeekTiming timing = sim.playWeek();
      weekMs.push_back(timing.weekMs);
      endWeekMs.push_back(timing.endWeekMs);
      if (sim.weeksPlayed() % 52 != 0 && sim.weeksPlayed() < totalWeeks) continue;

      // A year is over: check everything, then report it.
      sim.checkFullInvariants();
      const auto sizes = sim.listSizes();
      const std::int64_t year = (sim.weeksPlayed() + 51) / 52;
      if (report && !headerWritten) {
        report << "year\tweeks\tweek_ms_median\tweek_ms_max\tend_week_ms_median\tend_week_ms_max\tsave_bytes"
               << "\ttitles_wrapped\tenergy_spent\tcash_spent\tcash_lowest\tcash\tenergy_max\tage\tfame";
        for (const auto& [name, count] : sizes) report << '\t' << name;
        report << '\n';
        headerWritten = true;
      }
      const double weekMax = *std::max_element(weekMs.begin(), weekMs.end());
      const double endWeekMax = *std::max_element(endWeekMs.begin(), endWeekMs.end());
      const std::uint64_t bytes = sim.saveBytes();
      if (report) {
        report << year << '\t' << weekMs.size() << '\t' << median(weekMs) << '\t' << weekMax << '\t'
               << median(endWeekMs) << '\t' << endWeekMax << '\t' << bytes;
        const lumora::YearOfPlay& lived = sim.report().years.back();
        report << '\t' << lived.titlesWrapped << '\t' << lived.energySpent << '\t' << lived.cashSpent << '\t'
               << lived.cashLowest << '\t' << lived.cashAtEnd << '\t' << lived.energyMax << '\t' << lived.age
               << '\t' << lived.fame;
        for (const auto& [name, count] : sizes) report << '\t' << count;
        report << '\n' << std::flush;
      }
      if (!options.quiet) {
        std::printf("year %3lld  weeks %zu  week %.2f ms median, %.2f ms max  save %.1f MB  cash %.0f\n",
                    static_cast<long long>(year), weekMs.size(), median(weekMs), weekMax, double(bytes) / 1e6,
                    sim.game().state.totalCashAvailable);
        std::fflush(stdout);
      }
      weekMs.clear();
      endWeekMs.clear();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printRunReport(sim);
    std::printf("lumora-sim: save fingerprint %016llx\n",
                static_cast<unsigned long long>(sim.saveFingerprint()));
    // The final line stays last: scripts read it.
    std::printf("lumora-sim: %lld years played (seed %llu) in %.1f s; save %.1f MB; peak memory %.1f MB\n",
                static_cast<long long>(options.years), static_cast<unsigned long long>(options.seed), seconds,
                double(sim.saveBytes()) / 1e6, peakMegabytes());
    return 0;
  } catch (const lumora::InvariantBroken& e) {
    for (const std::string& line : console.lines()) std::cerr << line << "\n";
    std::cerr << "lumora-sim: invariant broken: " << e.what() << "\n";
    return 1;
  } catch (const lumora::StoreError& e) {
    std::cerr << "lumora-sim: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "lumora-sim: stopped: " << e.what() << "\n";
    return 1;
  }
}
