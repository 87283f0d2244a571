#include "week/EndWeek.hpp"

#include "week/WeekSteps.hpp"

namespace lumora {

void endWeek(Game& game) {
  ActionScope action(game.store);
  WeekOutcome outcome;
  runWeekHalf(game, WeekHalf::EndWeek, outcome);
}

}  // namespace lumora
