#include "app/AppOptions.hpp"

#include <charconv>

namespace lumora {

AppOptions parseAppOptions(const std::vector<std::string>& arguments) {
  AppOptions options;
  for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
    const std::string& arg = arguments[i];
    // The option's value: after "=", or the next argument unless that is another option
    // ("--data-dir --seed 5" lacks its folder; it does not name one "--seed").
    auto value = [&](const char* name, const char* what) -> std::optional<std::string> {
      const std::string prefix = std::string(name) + "=";
      if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
      if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) return arguments[++i];
      options.error = std::string(name) + " needs " + what;
      return std::nullopt;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--data-dir" || arg.rfind("--data-dir=", 0) == 0) {
      if (auto dir = value("--data-dir", "a folder")) {
        if (dir->empty())
          options.error = "--data-dir needs a folder";
        else
          options.dataDirectory = std::filesystem::path(*dir);
      }
    } else if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
      if (auto text = value("--seed", "a value")) {
        std::uint64_t seed = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
        if (ec != std::errc() || end != text->data() + text->size() || text->empty())
          options.error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" + *text + "\"";
        else
          options.seed = seed;
      }
    } else {
      options.error = "unknown option \"" + arg + "\" (try --help)";
    }
  }
  return options;
}

std::string appUsage(const std::string& program) {
  return "Usage: " + program +
         " [--data-dir DIR] [--seed N] [--verbose]\n"
         "Plays Lumora in a phone-shaped window.\n"
         "  --data-dir DIR  keep the save in DIR (default: $XDG_DATA_HOME/lumora or ~/.local/share/lumora)\n"
         "  --seed N        draw every chance from seed N, for a repeatable game\n"
         "  --verbose       also print the game's log lines on the terminal (they always go to\n"
         "                  lumora.log in the save's folder)\n"
         "  --help          show this help\n"
         "  --version       show the version\n";
}

}  // namespace lumora
