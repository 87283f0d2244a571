/*
 * Follows one launched studio title through the simulated weeks. The save is given 40,000,000 in
 * cash, a title 9001 in development and an empty budget for it. Within one week the player must
 * budget the title. Within at most forty more weeks it must be filmed and wrapped with hype and
 * performance ratings. After its release week passes, it must appear in the box office list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora {
namespace {

// Founding and launching are the studio home's; here the save already holds a launched title,
// and the simulated player budgets it, films it and sees it wrapped and released.
TEST(StudioProductionSimTest, ALaunchedTitleIsBudgetedFilmedWrappedAndReleased) {
  ConsoleCapture console;
  CareerSimulator sim(SimulatorOptions{.seed = 11});
  // After the first week the actor's details are saved, so later weeks play only the career.
  sim.playWeek();  // the player has named themselves
  Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  // Cash is set in memory and then saved, so the stored value matches what the player spends from.
  game.state.totalCashAvailable = 40'000'000.0;
  game.save(&GameState::totalCashAvailable);
  Audition title;
  title.filmId = 9'001;
  title.isPrincipal = 2;
  title.role = "Director";
  title.title = "Salt Road";
  title.genres = {"Drama"};
  title.equityPercentage = 100.0;
  title.writerRating = 55;
  title.weekSubmitted = now;
  title.weekAudition = now + 10;
  title.isActive = true;
  game.allAuditionList.push_back(title);
  game.save(game.allAuditionList);
  // The budget starts with only its filmId set, which leaves the amounts for the player's budget
  // move to choose.
  Budget budget;
  budget.filmId = title.filmId;
  game.allBudgets.push_back(budget);
  game.save(game.allBudgets);

  // Returns a copy of title 9001 as it stands now, so each check reads the title's latest stage.
  auto studioTitle = [&] {
    return *std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                         [](const Audition& a) { return a.filmId == 9'001; });
  };
  sim.playWeek();
  // A stage of 1 or more shows that the budget move ran, and the total must then be at least
  // 1,000,000.
  EXPECT_GE(studioTitle().funnelStage, 1) << "no budget was set";
  EXPECT_GE(game.allBudgets.front().totalBudget, 1'000'000.0);
  // Weeks are played only until the title reaches stage 3, with at most 40 weeks allowed.
  for (int week = 0; week < 40 && studioTitle().funnelStage < 3; ++week) sim.playWeek();
  const Audition wrapped = studioTitle();
  ASSERT_EQ(wrapped.funnelStage, 3) << "the title never wrapped";
  EXPECT_GT(wrapped.hypeRating, 0.0);
  EXPECT_GT(wrapped.performanceRating, 0.0);
  EXPECT_TRUE(std::any_of(game.allFilmList.begin(), game.allFilmList.end(),
                          [](const Film& f) { return f.filmId == 9'001 && f.isPrincipal == 2; }));
  while (game.state.weekNumberForTracking <= wrapped.weekReleased) sim.playWeek();
  // Once the release week has passed, the title must have box office rows.
  EXPECT_TRUE(std::any_of(game.allBoxOfficeList.begin(), game.allBoxOfficeList.end(),
                          [](const BoxOffice& row) { return row.filmId == 9'001; }))
      << "the release sold no tickets";
  EXPECT_NO_THROW(sim.checkFullInvariants());
  EXPECT_GT(sim.report().actions.at("Save Studio Budget").ran, 0);
  EXPECT_GT(sim.report().actions.at("Start Filming").ran, 0);
}

}  // namespace
}  // namespace lumora
