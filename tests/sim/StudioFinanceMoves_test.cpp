/*
 * Looks up moves of the engaged player's policy by name and plays them directly on a wrapped
 * series built by hand. The series must be sold at auction exactly once and the sale price added
 * to cash. The studio's reports must be read only once the studio is launched, after which they
 * point the selection at the sold title.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora {
namespace {

// A missing name throws logic_error, so a renamed move fails the test loudly.
const PolicyMove& move(const std::string& name) {
  const auto& moves = engagedPlayerPolicy();
  const auto found =
      std::find_if(moves.begin(), moves.end(), [&](const PolicyMove& m) { return m.name == name; });
  if (found == moves.end()) throw std::logic_error("no move " + name);
  return *found;
}

// Founding the studio and filming are other moves; here the wrapped series is put in place.
TEST(StudioFinanceMovesTest, AWrappedSeriesIsSoldAtAuctionOnceAndTheReportsRead) {
  ConsoleCapture console;
  CareerSimulator sim(SimulatorOptions{});
  Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  Audition series;
  series.filmId = 4242;
  series.typeOfFilm = kTelevisionSeries;
  series.isPrincipal = 2;
  series.role = "Director";
  series.title = "Harbour";
  series.funnelStage = 3;
  series.weekReleased = now + 5;
  series.budget = 3'000'000.0;
  series.performanceRating = 60.0;
  series.equityPercentage = 100.0;
  game.allAuditionList.push_back(series);
  // Saves the list so the stored records agree with the in-memory list the move reads.
  game.save(game.allAuditionList);
  // Moving the counter past 4242 makes the series look like a title that was already launched.
  game.set(&GameState::filmId, 4244);  // a launch moves the counter past the title
  const double cash = game.state.totalCashAvailable;

  move("sell a series at auction").play(sim);
  // Playing the move a second time must not add a second sale for the same series.
  move("sell a series at auction").play(sim);
  ASSERT_EQ(game.allContentSales.size(), 1u);
  EXPECT_EQ(game.allContentSales[0].filmId, 4242);
  // The sale price must be at least 65% of the budget, which is 1,950,000 here.
  EXPECT_GE(game.allContentSales[0].purchasePrice, 3'000'000.0 * 0.65);
  EXPECT_DOUBLE_EQ(game.state.totalCashAvailable, cash + game.allContentSales[0].purchasePrice);
  EXPECT_GE(sim.report().actions.at("Network Bid").ran, 1);
  EXPECT_EQ(sim.report().actions.at("Complete Sale").ran, 1);

  // Both week counters are set to 26 so the reports move finds the week it reads them in.
  game.set(&GameState::weekNumber, 26);  // the middle of the year, when the reports are read
  game.set(&GameState::weekNumberForTracking, 26);
  move("read the studio's reports").play(sim);
  // With isStudioLaunched still unset, the move must not read the reports.
  EXPECT_EQ(sim.report().actions.at("Financial Snapshot").ran, 0) << "read without a studio";
  game.set(&GameState::isStudioLaunched, 1);
  move("read the studio's reports").play(sim);
  EXPECT_EQ(sim.report().actions.at("Financial Snapshot").ran, 1);
  EXPECT_EQ(game.selection.selectedStudioContentFilmId, 4242);
  EXPECT_EQ(game.selection.selectedStudioContentType, kTelevisionSeries);
  // The whole game state must still satisfy its invariants after the sale and the reports.
  sim.checkFullInvariants();
}

}  // namespace
}  // namespace lumora
