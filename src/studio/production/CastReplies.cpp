/*
 * Settles the studio's offers once a week, in the summary's loading half. Only the indexes that
 * game.running returns for offersAwaitingReply are visited. Each offer counts its weeks down, and
 * at zero a single draw decides between acceptance, a counter-offer and a decline. An accepted fee
 * is charged to the title's first matching Budget.
 */
#include "studio/production/CastReplies.hpp"

#include "week/ActivityFeed.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

void runCastReplies(Game& game) {
  if (game.allCastMembers.empty()) return;
  GameState& state = game.state;
  RandomSource& random = game.random;

  // Answered offers stay in the list for good: only the ones still waiting are read and saved.
  std::vector<std::size_t> waiting =
      game.running(game.indexes.offersAwaitingReply, state.weekNumberForTracking);
  std::vector<std::size_t> charged;
  for (std::size_t i : waiting) {
    CastMember& member = game.allCastMembers[i];
    if (member.weeksRemaining >= 1) {
      member.weeksRemaining -= 1;
      continue;
    }

    const std::int64_t r = random.randomInRange(0, 100);
    // An offer is accepted when the draw does not exceed its chance. If it misses, only a chance
    // above 80 earns a counter-offer, so a missed 70% offer is declined.
    if (member.chanceOfAccepting >= static_cast<double>(r)) {
      for (std::size_t b = 0; b < game.allBudgets.size(); ++b) {
        if (game.allBudgets[b].filmId == member.filmId) {
          game.allBudgets[b].castSpent += member.cashOffer;
          charged.push_back(b);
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
    // An answered offer ends at −1 weeks remaining.
    member.weeksRemaining -= 1;
  }

  game.saveChanged(game.allCastMembers, std::move(waiting), game.allCastMembers.size());
  // Only the visited offers, and the castSpent field of the charged budgets, are written back.
  game.saveChangedFields(game.allBudgets, std::move(charged), &Budget::castSpent);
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
