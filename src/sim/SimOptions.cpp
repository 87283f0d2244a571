#include "sim/SimOptions.hpp"

#include <charconv>
#include <cstdint>

namespace lumora {

const char* const kSimUsage =
    "usage: lumora-sim [--years N] [--seed S] [--data-dir DIR] [--report FILE] [--log FILE] [--quiet]\n"
    "                 [--replay FILE] [--version]\n"
    "  --years N       how many in-game years the career lasts (default 100)\n"
    "  --seed S        seed of the game's and the player's draws (default 1)\n"
    "  --data-dir DIR  keep the save on disk in DIR (resumed when it exists); default: a scratch\n"
    "                  file of this run, removed at its end\n"
    "  --report FILE   write a line per in-game year (tab-separated) to FILE\n"
    "  --log FILE      write each action run (week, action, choice, ran or refused) to FILE\n"
    "  --quiet         print only the run's report and the final line\n"
    "  --replay FILE   play the actions of a log written by --log (give its --seed) instead of the\n"
    "                  player's habits; both runs end by printing the save's fingerprint\n"
    "  --help          show this help\n"
    "  --version       show the version\n";

namespace {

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

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& arguments) {
  SimOptions options;
  try {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string& arg = arguments[i];
      // The next argument, unless it is another option: "--data-dir --seed 5" lacks its folder.
      auto value = [&](const char* what = "a value") -> std::string {
        if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
          throw OptionError{arg + " needs " + what};
        return arguments[++i];
      };
      if (arg == "--years") {
        options.years = parseNumber<std::int64_t>(arg, value(), 1, 1000);
      } else if (arg == "--seed") {
        options.seed = parseNumber<std::uint64_t>(arg, value(), 0, UINT64_MAX);
      } else if (arg == "--data-dir") {
        options.dataDir = value("a folder");
        if (options.dataDir->empty()) throw OptionError{"--data-dir needs a folder"};
      } else if (arg == "--report") {
        options.report = value("a file");
        if (options.report->empty()) throw OptionError{"--report needs a file"};
      } else if (arg == "--log") {
        options.log = value("a file");
        if (options.log->empty()) throw OptionError{"--log needs a file"};
      } else if (arg == "--replay") {
        options.replay = value("a file");
        if (options.replay->empty()) throw OptionError{"--replay needs a file"};
      } else if (arg == "--quiet") {
        options.quiet = true;
      } else if (arg == "--help" || arg == "-h") {
        options.help = true;
      } else if (arg == "--version") {
        options.version = true;
      } else {
        throw OptionError{"unknown option \"" + arg + "\""};
      }
    }
  } catch (const OptionError& e) {
    options.error = e.message;
  }
  return options;
}

}  // namespace lumora
