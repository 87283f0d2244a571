/*
 * Declares the game's options once, in AppCommandLine, so that parsing and the help text come from
 * the same list. parseAppOptions reads the arguments into an AppOptions; appUsage only asks the
 * same declaration for its usage text.
 */
#include "app/AppOptions.hpp"

#include <cstdint>

#include "platform/foundation/CommandLine.hpp"

namespace lumora {

namespace {

// The game's options, as its help lists them.
struct AppCommandLine {
  // Each option is bound by reference to a field of options, so options must outlive the read done
  // through line.
  AppCommandLine(const std::string& program, AppOptions& options)
      : line(program, "Plays Lumora in a phone-shaped window.") {
    line.text("--data-dir", "DIR", "a folder",
              "keep the save in DIR (default: $XDG_DATA_HOME/lumora or ~/.local/share/lumora)",
              dataDirectory);
    line.number<std::uint64_t>("--seed", "N", "draw every chance from seed N, for a repeatable game", 0,
                               UINT64_MAX, options.seed);
    line.flag("--verbose",
              "also print the game's log lines on the terminal (they always go to\n"
              "lumora.log in the save's folder)",
              options.verbose);
    line.flag("--time-launch",
              "open the save, draw the home screen, print how long each step of the launch\n"
              "took and quit (the bench times the launch with it)",
              options.timeLaunch);
  }
  CommandLine line;
  // The folder is read as text and becomes a path only after the read, and only when it was given.
  std::optional<std::string> dataDirectory;
};

}  // namespace

AppOptions parseAppOptions(const std::vector<std::string>& arguments) {
  AppOptions options;
  AppCommandLine command("lumora", options);
  options.error = command.line.read(arguments);
  options.help = command.line.helpAsked();
  options.version = command.line.versionAsked();
  if (command.dataDirectory) options.dataDirectory = std::filesystem::path(*command.dataDirectory);
  return options;
}

std::string appUsage(const std::string& program) {
  // A throwaway target for the bindings; nothing is read into it.
  AppOptions options;
  return AppCommandLine(program, options).line.usage();
}

}  // namespace lumora
