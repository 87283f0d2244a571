#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"

namespace lumora {

// The screenplay the detail shows: the first with the selected id, and its place in the list.
struct ScreenplayDetailRecord {
  std::optional<Screenplay> screenplay;
  std::size_t listIndex = 0;
  bool found() const { return screenplay.has_value(); }
};
ScreenplayDetailRecord findScreenplayDetail(const Game& game, std::int64_t screenplayId);

// Energy of the next quality boost after `boostsTaken`: 4, 6, 7, 9 ... 16.
std::int64_t screenplayBoostCost(std::int64_t boostsTaken);

// The boost button and the title above the quality bar.
struct ScreenplayBoostState {
  bool offered = false;     // the button shows (and with it the bar)
  std::string barTitle;     // "WRITER FLOW" while offered, else "SCREENPLAY QUALITY"
  std::int64_t cost = 0;    // while offered
  std::string buttonTitle;  // "4 | +1.0"
};
ScreenplayBoostState screenplayBoostState(const Screenplay& screenplay);

// The list-for-sale button: in the last week of writing or finished, neither listed nor used.
bool screenplayListable(const Screenplay& screenplay);
// Whether the "FOR SALE" labels show: listed and still the player's.
bool screenplayShownForSale(const Screenplay& screenplay);

enum class ScreenplayBoostResult { Boosted, Refused };
// One quality boost of the screenplay at `listIndex`: only while at least one week of writing is
// left and the energy pays the cost; +1.5 quality and one boost more. Stores list and energy.
ScreenplayBoostResult boostScreenplay(Game& game, std::size_t listIndex);

}  // namespace lumora
