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
  // Most of a long career's screenplays are long finished: only those written on or sold this
  // week are saved.
  std::vector<std::size_t> changed;

  for (std::size_t i = 0; i < game.allScreenplays.size(); ++i) {
    Screenplay& screenplay = game.allScreenplays[i];
    if (screenplay.weeksLeftToComplete >= 0) {
      changed.push_back(i);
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
        if (changed.empty() || changed.back() != i) changed.push_back(i);
        addFeedLine(state, "Your screenplay \"" + screenplay.title + "\" was sold for " +
                               moneyText(screenplay.sellingPrice));
      }
    }
  }

  game.saveChangedFields(game.allScreenplays, std::move(changed), &Screenplay::weeksLeftToComplete,
                         &Screenplay::result);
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
