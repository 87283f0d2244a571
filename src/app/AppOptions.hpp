#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

// The game's command line (platform/foundation/CommandLine reads it as the tools' own):
// --data-dir DIR, --seed N, --verbose, --time-launch, --help, --version.
struct AppOptions {
  std::optional<std::filesystem::path> dataDirectory;
  std::optional<std::uint64_t> seed;
  bool help = false;
  bool version = false;
  bool verbose = false;  // log lines on the terminal too
  bool timeLaunch = false;  // draw the home screen, say how long each step took, and quit
  std::string error;     // non-empty: what is wrong, printed before the usage; the exit is 2
};

AppOptions parseAppOptions(const std::vector<std::string>& arguments);
std::string appUsage(const std::string& program);

}  // namespace lumora
