#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

// lumora-sim's command line.
struct SimOptions {
  std::int64_t years = 100;
  std::uint64_t seed = 1;
  std::optional<std::string> dataDir;
  std::optional<std::string> report;
  std::optional<std::string> log;     // each action run, one line a run
  std::optional<std::string> replay;  // a log to play again instead of the player's habits
  bool quiet = false;
  bool help = false;
  bool version = false;
  std::string error;  // non-empty: what is wrong, printed before the usage; the exit is 2
};

SimOptions parseSimOptions(const std::vector<std::string>& arguments);

// The help lumora-sim --help prints.
std::string simUsage();

}  // namespace lumora
