/*
 * Plays one turn of four studio moves on titles whose stages are set by hand. addTitle gives each
 * title a budget of 20,000,000 for cast and 3,000,000 for locations. The first test checks cast
 * offers and location charges for a title in development. The second checks filming bonuses and
 * marketing at wrap, where an unsold series is held back. The third checks that a budgeted title
 * gets no production boost.
 */
#include "sim/StudioReleaseMoves.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "studio/production/CastReplies.hpp"

namespace lumora {
namespace {

// The studio's titles come from founding and launching, which this player does not do: each
// test sets the title's stage by hand and lets one turn of the studio moves play on it.
class StudioReleaseMovesTest : public ::testing::Test {
 protected:
  // Only these four moves form the policy, so each playerTurn exercises them alone.
  const std::vector<PolicyMove> moves{{"offer parts in the studio's titles", offerStudioParts},
                                      {"choose filming locations", chooseFilmingLocations},
                                      {"buy filming bonuses", buyFilmingBonuses},
                                      {"market wrapped titles", marketWrappedTitles}};
  // Members are initialized in declaration order. moves must exist before sim takes its address,
  // and sim must exist before game refers into it.
  CareerSimulator sim{SimulatorOptions{.seed = 4, .policy = &moves}};
  Game& game = sim.game();

  // Pushes the title and a matching budget and returns the list's last element. Calls that push
  // later titles can move the list's elements.
  Audition& addTitle(std::int64_t filmId, std::int64_t stage, std::int64_t typeOfFilm = 0) {
    Audition title;
    title.filmId = filmId;
    title.isPrincipal = 2;
    title.role = "Director";
    title.typeOfFilm = typeOfFilm;
    title.funnelStage = stage;
    title.equityPercentage = 100;
    const std::int64_t now = game.state.weekNumberForTracking;
    // Audition, filming and release fall at 100, 10 and 20 weeks ahead, so no week change moves a
    // title's stage during one turn.
    title.weekAudition = now + 100;
    title.weekToWork = now + 10;
    title.weekReleased = now + 20;
    title.directorRating = 50;
    title.hypeRating = 10;
    game.allAuditionList.push_back(title);
    Budget budget;
    budget.filmId = filmId;
    budget.cast = 20'000'000;
    budget.location = 3'000'000;
    game.allBudgets.push_back(budget);
    return game.allAuditionList.back();
  }
  // Looks the title up by filmId, so each check sees its current values.
  const Audition& title(std::int64_t filmId) {
    return *std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                         [&](const Audition& a) { return a.filmId == filmId; });
  }

 private:
  ConsoleCapture console_;
};

TEST_F(StudioReleaseMovesTest, ATitleInDevelopmentGetsOffersWithinItsCastBudget) {
  addTitle(9001, 1);
  sim.playerTurn();
  std::int64_t offers = 0;
  double promised = 0;
  for (const CastMember& m : game.allCastMembers) {
    if (m.filmId != 9001) continue;
    ++offers;
    promised += m.cashOffer;
    EXPECT_EQ(m.typeOfResponse, kCastWaiting);
  }
  // A title in development gets one to three offers, all waiting for a reply, and together they
  // promise no more than its 20,000,000 cast budget.
  EXPECT_GE(offers, 1);
  EXPECT_LE(offers, 3);
  EXPECT_LE(promised, 20'000'000);
  // The turn must finish every offer it began, leaving none pending.
  EXPECT_TRUE(game.selection.pendingCastOffers.empty());

  // And places its location money covers, charged once each.
  double charged = 0;
  for (const StudioLocation& place : game.allStudioLocations)
    if (place.filmId == 9001) charged += place.pricePaid;
  // The charged total must be above zero and within the 3,000,000 location budget, and
  // locationSpent must equal it, so each place is paid for once.
  EXPECT_GT(charged, 0);
  EXPECT_LE(charged, 3'000'000);
  EXPECT_DOUBLE_EQ(game.allBudgets.back().locationSpent, charged);
  EXPECT_GT(sim.report().actions.at("Make Cast Offer").ran, 0);
  EXPECT_GT(sim.report().actions.at("Close Cast List").ran, 0);
}

TEST_F(StudioReleaseMovesTest, FilmingTakesBonusesAndWrappedTitlesAreMarketedOnce) {
  addTitle(9002, 2);
  addTitle(9003, 3);
  addTitle(9004, 3, 1);  // a series not yet sold waits for its pitch
  addTitle(9005, 3, 1);
  ContentSale sale;
  sale.filmId = 9005;
  game.allContentSales.push_back(sale);
  game.state.totalEnergyAvailable = game.state.totalEnergyMax;
  sim.playerTurn();
  // Only the title in filming, 9002, can receive a performance boost.
  EXPECT_GT(title(9002).performanceBoostCount, 0);
  EXPECT_EQ(title(9003).promoteHypeCount, 1);
  // A director rating of 50 times 1.12 gives 56.
  EXPECT_EQ(title(9003).directorRating, 56);  // a wide release: ×1.12
  // The unsold series 9004 is not marketed, while the sold series 9005 is, and its hype rises from
  // 10 to 11.
  EXPECT_EQ(title(9004).promoteHypeCount, 0);
  EXPECT_EQ(title(9005).promoteHypeCount, 1);
  EXPECT_DOUBLE_EQ(title(9005).hypeRating, 11);
  // A second turn must not market either title again, so the plan still shows just two runs.
  sim.playerTurn();
  EXPECT_EQ(sim.report().actions.at("Apply Marketing Plan").ran, 2);
}

TEST_F(StudioReleaseMovesTest, ABudgetedTitleTakesNoBoostItsCastingPageDoesNotOffer) {
  addTitle(9006, 1);
  game.state.totalEnergyAvailable = game.state.totalEnergyMax;
  sim.playerTurn();
  // Title 9006 is opened in the turn, yet its stage must offer no production boost.
  EXPECT_EQ(sim.report().actions.at("Production Boost").ran, 0);
  EXPECT_GT(sim.report().actions.at("Open Studio Title").ran, 0);
}

}  // namespace
}  // namespace lumora
