#include "studio/production/CastReplies.hpp"

#include "week/ActivityFeed.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

void runCastReplies(Game& game) {
  if (game.allCastMembers.empty()) return;
  GameState& state = game.state;
  RandomSource& random = game.random;

  for (CastMember& member : game.allCastMembers) {
    if (member.weeksRemaining >= 1) {
      member.weeksRemaining -= 1;
      continue;
    }
    if (member.weeksRemaining < 0) continue;

    const std::int64_t r = random.randomInRange(0, 100);
    if (member.chanceOfAccepting >= static_cast<double>(r)) {
      for (Budget& budget : game.allBudgets) {
        if (budget.filmId == member.filmId) {
          budget.castSpent += member.cashOffer;
          break;
        }
      }
      member.typeOfResponse = kCastAccepted;
      appendFeedLine(state, member.name + " has accepted your acting offer.");
    } else if (member.chanceOfAccepting > 80.0) {
      member.typeOfResponse = kCastCounterOffer;
      member.revisedRoyaltyPercentage =
          member.royaltyPercentage + static_cast<double>(random.randomInRange(0, 3));
      member.revisedCashOffer = member.cashOffer * random.randomDouble(1.05, 1.75);
      appendFeedLine(state, member.name + " has negotiated your acting offer.");
    } else {
      member.typeOfResponse = kCastDeclined;
      appendFeedLine(state, member.name + " has declined your acting offer.");
    }
    member.weeksRemaining -= 1;
  }

  game.save(game.allCastMembers);
  game.save(game.allBudgets);
}

namespace production {

WeekSteps weekSteps() {
  return {
      {"studio cast replies", WeekHalf::SummaryLoads, WeekOrder::StudioCastReplies,
       [](Game& game, WeekOutcome&) { runCastReplies(game); }},
  };
}

}  // namespace production

}  // namespace lumora
