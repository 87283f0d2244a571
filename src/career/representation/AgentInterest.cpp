/*
 * Raises the count of interested talent agents or managers after a weekly roll. Both functions
 * share rollInterest, which turns away non-union actors, weeks off the interval and too few booked
 * principal roles before drawing. After a success each one saves only its own counter.
 */
#include "career/representation/AgentInterest.hpp"

#include <algorithm>
#include <cstdint>

#include "text/NumberText.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

namespace {

std::int64_t bookedPrincipalRoles(const Game& game) {
  return std::count_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                       [](const Audition& audition) {
                         // Only principal roles whose funnelStage is beyond kStageInvited count.
                         return audition.isPrincipal == 1 && audition.funnelStage > kStageInvited;
                       });
}

// One roll of new interest; true when it succeeds.
bool rollInterest(Game& game, std::int64_t weekMultiple, std::int64_t rolesNeeded) {
  const GameState& state = game.state;
  if (state.isSAG != 1 || state.weekNumber % weekMultiple != 0) return false;
  if (bookedPrincipalRoles(game) < rolesNeeded) return false;
  const std::int64_t roll = game.random.randomBelow(100) + 1;
  const std::int64_t level = toInt64Saturating(state.experiencePoints / 100.0);
  // An experience of 2,500 gives level 25, so rolls 1 to 24 succeed, 24 in 100; a level of 1 or
  // less never succeeds.
  return roll < level;
}

}  // namespace

void rollTalentAgentInterest(Game& game) {
  if (!rollInterest(game, 10, 5)) return;
  game.state.numberOfInterestedTalentAgents += 1;
  addFeedLine(game.state, "A new agent is interested in working with you.");
  game.save(&GameState::numberOfInterestedTalentAgents);
}

void rollManagerInterest(Game& game) {
  if (!rollInterest(game, 15, 15)) return;
  game.state.numberOfInterestedManagers += 1;
  addFeedLine(game.state, "A new manager is interested in working for you.");
  game.save(&GameState::numberOfInterestedManagers);
}

}  // namespace lumora
