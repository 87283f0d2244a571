/*
 * Adds the lifestyle steps to the weekly turn as two WeekSteps: a monthly security check when the
 * summary loads, and a small random drift of the real-estate index when it closes.
 */
#include "life/lifestyle/LifestyleWeek.hpp"

#include "life/lifestyle/SecurityCheck.hpp"

namespace lumora {

void driftRealEstateIndex(Game& game) {
  double index = game.state.realEstateIndex + game.random.randomDouble(-0.01, 0.01);
  // Crossing a bound resets the index just inside it rather than to the bound itself, so 0.495
  // becomes 0.51.
  if (index <= 0.5) {
    index = 0.51;
  } else if (index >= 1.5) {
    index = 1.49;
  }
  game.set(&GameState::realEstateIndex, index);
}

namespace lifestyle {

WeekSteps weekSteps() {
  return {
      {"security check", WeekHalf::SummaryLoads, WeekOrder::SecurityCheck,
       [](Game& game, WeekOutcome&) { runSecurityCheck(game); }},
      {"real-estate index", WeekHalf::SummaryCloses, WeekOrder::RealEstateIndex,
       [](Game& game, WeekOutcome&) { driftRealEstateIndex(game); }},
  };
}

}  // namespace lifestyle

}  // namespace lumora
