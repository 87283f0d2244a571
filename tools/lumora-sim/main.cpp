// lumora-sim: plays a whole career without a screen and reports what each in-game year cost.
//
//   lumora-sim [--years N] [--seed S] [--data-dir DIR] [--report FILE] [--quiet]
//
// With --data-dir the save is a real one on disk, and a run resumes a save that is already
// there, playing on until the career is N years long. Exit status: 0 when the career reached
// its length, 1 when an invariant broke or the save could not be used, 2 for bad options.
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/SaveDamageReport.hpp"

namespace {

constexpr const char* kUsage =
    "usage: lumora-sim [--years N] [--seed S] [--data-dir DIR] [--report FILE] [--quiet]\n"
    "  --years N       career length in in-game years (default 100)\n"
    "  --seed S        seed of the game's and the player's draws (default 1)\n"
    "  --data-dir DIR  keep the save on disk in DIR (resumed when it exists); default: in memory\n"
    "  --report FILE   write a line per in-game year (tab-separated) to FILE\n"
    "  --quiet         print only the final line\n";

struct Options {
  std::int64_t years = 100;
  std::uint64_t seed = 1;
  std::optional<std::string> dataDir;
  std::optional<std::string> report;
  bool quiet = false;
};

struct OptionError {
  std::string message;
};

template <class T>
T parseNumber(const std::string& option, const std::string& value, T lowest, T highest) {
  T parsed{};
  const auto result = std::from_chars(value.data(), value.data() + value.size(), parsed);
  if (result.ec != std::errc() || result.ptr != value.data() + value.size() || parsed < lowest ||
      parsed > highest) {
    throw OptionError{option + " takes a whole number from " + std::to_string(lowest) + " to " +
                      std::to_string(highest) + ", not \"" + value + "\""};
  }
  return parsed;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw OptionError{arg + " needs a value"};
      return argv[++i];
    };
    if (arg == "--years") {
      options.years = parseNumber<std::int64_t>(arg, value(), 1, 1000);
    } else if (arg == "--seed") {
      options.seed = parseNumber<std::uint64_t>(arg, value(), 0, UINT64_MAX);
    } else if (arg == "--data-dir") {
      options.dataDir = value();
      if (options.dataDir->empty()) throw OptionError{"--data-dir needs a folder"};
    } else if (arg == "--report") {
      options.report = value();
      if (options.report->empty()) throw OptionError{"--report needs a file"};
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    } else {
      throw OptionError{"unknown option \"" + arg + "\""};
    }
  }
  return options;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
  return values[middle];
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const OptionError& e) {
    std::cerr << "lumora-sim: " << e.message << "\n" << kUsage;
    return 2;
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

      // A year is over: check everything, then report it. Between years is an idle moment, when
      // the game may fold its write-ahead log into the save.
      sim.checkFullInvariants();
      sim.store().checkpoint();
      const auto sizes = sim.listSizes();
      const std::int64_t year = (sim.weeksPlayed() + 51) / 52;
      if (report && !headerWritten) {
        report << "year\tweeks\tweek_ms_median\tweek_ms_max\tend_week_ms_median\tend_week_ms_max\tsave_bytes";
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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("lumora-sim: %lld years played (seed %llu) in %.1f s; save %.1f MB; peak memory %.1f MB\n",
                static_cast<long long>(options.years), static_cast<unsigned long long>(options.seed), seconds,
                double(sim.saveBytes()) / 1e6, double(usage.ru_maxrss) / 1024.0);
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
