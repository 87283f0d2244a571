#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The plain console lines the game prints (no levels, no log file). Every line goes
// through this one sink; a ConsoleCapture collects them for tests and tools.
void consolePrint(std::string_view line);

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
