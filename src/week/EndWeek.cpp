#include "week/EndWeek.hpp"

#include "week/WeekSteps.hpp"

namespace lumora {

void endWeek(Game& game) {
  {
    ActionScope action(game.store);
    WeekOutcome outcome;
    runWeekHalf(game, WeekHalf::EndWeek, outcome);
  }
  // A power cut loses at most the week under way: the ended one reaches the disk once the
  // game is idle again.
  game.store.checkpointSoon();
}

}  // namespace lumora
