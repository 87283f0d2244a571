/*
 * Turns lumora-sim's arguments into SimOptions through one CommandLine on which every option is
 * registered, so the help text and the parse always list the same options. Text options and the
 * flag write straight into the SimOptions the command line was built on. The two numbers go into
 * optionals of their own and only replace the defaults when given. After the read, the error and
 * the help and version requests are copied from the command line.
 */
#include "sim/SimOptions.hpp"

#include <cstdint>

#include "platform/foundation/CommandLine.hpp"

namespace lumora {

namespace {

// The simulator's options, as its help lists them.
struct SimCommandLine {
  // The numbers are registered with bounds of 1 to 1000 years and 0 to UINT64_MAX for the seed.
  explicit SimCommandLine(SimOptions& options) : line("lumora-sim", "") {
    line.number<std::int64_t>("--years", "N", "how many in-game years the career lasts (default 100)", 1,
                              1000, years);
    line.number<std::uint64_t>("--seed", "S", "seed of the game's and the player's draws (default 1)", 0,
                               UINT64_MAX, seed);
    line.text("--data-dir", "DIR", "a folder",
              "keep the save on disk in DIR (resumed when it exists); default: a scratch\n"
              "file of this run, removed at its end", options.dataDir);
    line.text("--report", "FILE", "a file", "write a line per in-game year (tab-separated) to FILE",
              options.report);
    line.text("--log", "FILE", "a file",
              "write each action run (week, action, choice, ran or refused) to FILE", options.log);
    line.flag("--quiet", "print only the run's report and the final line", options.quiet);
    line.text("--replay", "FILE", "a file",
              "play the actions of a log written by --log (give its --seed) instead of the\n"
              "player's habits; both runs end by printing the save's fingerprint",
              options.replay);
  }
  CommandLine line;
  // Left empty unless the option is given, so parseSimOptions keeps the defaults of 100 years and
  // seed 1.
  std::optional<std::int64_t> years;
  std::optional<std::uint64_t> seed;
};

}  // namespace

std::string simUsage() {
  // A throwaway SimOptions gives the text options something to bind to; nothing is read into it.
  SimOptions options;
  return SimCommandLine(options).line.usage();
}

SimOptions parseSimOptions(const std::vector<std::string>& arguments) {
  SimOptions options;
  SimCommandLine command(options);
  options.error = command.line.read(arguments);
  options.help = command.line.helpAsked();
  options.version = command.line.versionAsked();
  if (command.years) options.years = *command.years;
  if (command.seed) options.seed = *command.seed;
  return options;
}

}  // namespace lumora
