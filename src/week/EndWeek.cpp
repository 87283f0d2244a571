#include "week/EndWeek.hpp"

#include "week/AuditionFunnel.hpp"
#include "week/AwardNominations.hpp"
#include "week/WeeklyUpkeep.hpp"

namespace lumora {

void endWeek(Game& game) {
  ActionScope action(game.store);
  processWeekRolesAndReleases(game);
  refillWeeklyEnergy(game);
  advanceJobContract(game);
  rollTalentAgentInterest(game);
  rollManagerInterest(game);
  nominateFilmAwards(game);
  nominateTVAwards(game);
  driftBankableRatings(game);
  GameState& state = game.state;
  state.weekNumber += 1;
  state.weekNumberForTracking += 1;
  state.filmId += 2;
  game.save(&GameState::filmId, &GameState::weekNumber, &GameState::weekNumberForTracking);
}

}  // namespace lumora
