#include "studio/development/ScreenplayWeek.hpp"

#include "platform/foundation/Numbers.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

void advanceScreenplays(Game& game) {
  if (game.allScreenplays.empty()) return;
  GameState& state = game.state;
  bool sold = false;

  for (Screenplay& screenplay : game.allScreenplays) {
    if (screenplay.weeksLeftToComplete >= 0) {
      screenplay.weeksLeftToComplete -= 1;
      if (screenplay.weeksLeftToComplete == -1) {
        addFeedLine(state, "Your screenplay \"" + screenplay.title + "\" is completed");
      }
    }
    if (state.weekNumber % 24 == 0 && screenplay.weeksLeftToComplete < 0 && screenplay.sellingPrice > 0.0 &&
        screenplay.result == 0) {
      const std::int64_t r = game.random.randomBelow(100) + 1;
      if (r < toInt64Saturating(screenplay.chanceOfSale * 100.0)) {
        state.totalCashAvailable += screenplay.sellingPrice;
        screenplay.result = 1;
        sold = true;
        addFeedLine(state, "Your screenplay \"" + screenplay.title + "\" was sold for " +
                               moneyText(screenplay.sellingPrice));
      }
    }
  }

  game.save(game.allScreenplays);
  // The sale's cash is stored with it, so a relaunch before the next write keeps it.
  if (sold) game.save(&GameState::totalCashAvailable);
}

namespace development {

WeekSteps weekSteps() {
  return {
      {"screenplays", WeekHalf::SummaryLoads, WeekOrder::Screenplays,
       [](Game& game, WeekOutcome&) { advanceScreenplays(game); }},
  };
}

}  // namespace development

}  // namespace lumora
