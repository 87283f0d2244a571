#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The plain console lines the game prints (no levels). Every line goes through this one sink;
// a ConsoleCapture collects them for tests and tools. Lines no capture takes go to the
// terminal, or, once logConsoleToFile has been called, to the game's log file.
void consolePrint(std::string_view line);

inline constexpr std::uintmax_t kConsoleLogMaxBytes = 256 * 1024;

// Sends the lines that no capture takes to `file`, each after its local time, and to the
// terminal only when `alsoToTerminal`: the game's debug lines are not the player's output.
// The log stays small: when a line would take it past `maxBytes` the file moves to FILE.1
// (replacing the one before) and a new file begins. Returns "" or why the file cannot be
// written; the lines then stay on the terminal.
std::string logConsoleToFile(const std::filesystem::path& file, bool alsoToTerminal,
                             std::uintmax_t maxBytes = kConsoleLogMaxBytes);
// Closes the log file; lines go to the terminal again.
void logConsoleToTerminal();

class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  bool contains(std::string_view line) const;
  // Also print the captured lines (off by default).
  void setEcho(bool echo) { echo_ = echo; }

 private:
  friend void consolePrint(std::string_view line);
  std::vector<std::string> lines_;
  ConsoleCapture* previous_ = nullptr;
  bool echo_ = false;
};

}  // namespace lumora
