#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "week/FameScore.hpp"

namespace lumora {

// One bar of the fame breakdown: the share of its scale (above 1 shows full) and its tint.
struct FameBar {
  double fraction = 0.0;
  Ink tint;
};

// What the fame breakdown shows, worked out from the score's parts: the figures as text and
// the six bars in row order (box office, fans, reviews, charity, talent, TV loyalty).
struct FameReport {
  FameBreakdown fame;
  // Rows 1, 3 and 6 have figures only once a film or series is out; empty until then.
  std::string multipleText;       // "2.50x"
  std::string reviewScoreText;    // "7.5", shown with a star
  std::string loyaltyText;        // "84%"
  std::string talentText;         // "60 Overall"
  std::int64_t charityLevel = 0;  // whole part of the charity points
  std::array<FameBar, 6> bars;
};

// The tint of the box-office bar, on its 300-point scale: red up to 74, yellow 75-147,
// orange 148-239, green from 240.
Ink boxOfficePowerColor(std::int64_t points);

FameReport fameReport(const Game& game);

}  // namespace lumora
