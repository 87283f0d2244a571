#pragma once

#include <optional>
#include <string>
#include <vector>

#include "theme/Theme.hpp"

namespace lumora {

// Text built of runs, each in a face, a size of the type scale and a colour role, as the rules
// compose it for a label (the screen turns it into the platform's attributed text through the
// theme). No face or a size of 0 keeps the label's own; a run without a colour keeps the
// label's colour.
struct StyledRun {
  std::string text;
  std::optional<Face> face;
  double fontSize = 0;
  std::optional<Ink> color;
  friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

class StyledText {
 public:
  StyledText& append(std::string text, std::optional<Face> face = std::nullopt, double fontSize = 0,
                     std::optional<Ink> color = std::nullopt) {
    runs_.push_back({std::move(text), face, fontSize, color});
    return *this;
  }
  const std::vector<StyledRun>& runs() const { return runs_; }
  // The text a reader sees: every run's text in order.
  std::string plainText() const {
    std::string text;
    for (const StyledRun& run : runs_) text += run.text;
    return text;
  }

 private:
  std::vector<StyledRun> runs_;
};

}  // namespace lumora
