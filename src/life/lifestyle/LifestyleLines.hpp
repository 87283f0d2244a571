#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"

// What the lifestyle rules share among themselves: amounts as whole currency and the search of
// the game's weekly lines, which every possession keeps one of.

namespace lumora::lifestyle_lines {

// An amount as the current locale's currency text, no fraction digits.
inline std::string currency(double amount) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(amount);
}

// The first line matching, as an iterator into the game's list.
template <class Match>
std::vector<WeeklyLineItem>::iterator firstLine(Game& game, Match match) {
  return std::find_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), match);
}

}  // namespace lumora::lifestyle_lines
