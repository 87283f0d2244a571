/*
 * Holds the rules the career hub and the new player form call into. Each function changes the
 * game's state and writes back only the fields it changed, through the game's save or set.
 */
#include "state/CareerHub.hpp"

#include <algorithm>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

bool payForCastingSearch(Game& game) {
  GameState& s = game.state;
  // The full cost must be on hand: with exactly 5 energy the search goes ahead and leaves 0.
  if (s.totalEnergyAvailable < kCastingSearchEnergyCost) return false;
  s.totalEnergyAvailable -= kCastingSearchEnergyCost;
  s.filmId = addSaturating(s.filmId, 1);
  game.save(&GameState::filmId, &GameState::totalEnergyAvailable);
  return true;
}

std::int64_t principalRoleCount(const std::vector<Audition>& auditions) {
  return std::count_if(auditions.begin(), auditions.end(), [](const Audition& audition) {
    // Studio titles carry isPrincipal 2, so they are never counted, and neither is a principal
    // audition still at stage 0 or 1.
    return audition.isPrincipal == 1 && audition.funnelStage > 1;
  });
}

void choosePlayerSex(Game& game, bool isMale) {
  game.set(&GameState::isMale, isMale);
}

void savePlayerDetails(Game& game, const std::string& name) {
  game.state.myName = name;
  // A stored 1 is what marks the form as done.
  game.state.enterPlayerDetails = 1;
  game.save(&GameState::myName, &GameState::enterPlayerDetails);
}

}  // namespace lumora
