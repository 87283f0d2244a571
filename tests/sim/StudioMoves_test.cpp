#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/CastReplies.hpp"

namespace lumora {
namespace {

// The engaged player's studio, played from a fortune set in the save: the seed-7 career does not
// earn the founding cost in its first years, so its state is set here.
class StudioMovesTest : public ::testing::Test {
 private:
  ConsoleCapture console_;
};

std::int64_t ran(const CareerSimulator& sim, const char* action) {
  return sim.report().actions.at(action).ran;
}

// A franchise's names stay as short as a player keeps them, however many sequels it has.
TEST_F(StudioMovesTest, ASequelIsNamedReturnsThenByItsNumber) {
  const struct {
    const char* title;
    std::int64_t seasonNumber;
    const char* sequel;
  } cases[] = {
      {"Mistvale", 1, "Mistvale Returns"},
      {"Mistvale", 0, "Mistvale Returns"},
      {"Mistvale Returns", 2, "Mistvale 3"},
      {"Mistvale 3", 3, "Mistvale 4"},
      {"Mistvale Returns Returns", 3, "Mistvale 4"},  // a name from an earlier habit
      {"Apollo 13", 1, "Apollo 13 Returns"},          // a first title's own number stays
      {"Returns", 1, "Returns Returns"},
  };
  for (const auto& c : cases) EXPECT_EQ(policy::sequelName(c.title, c.seasonNumber), c.sequel) << c.title;
}

TEST_F(StudioMovesTest, ARichPlayerFoundsEquipsLaunchesAndRenews) {
  CareerSimulator sim(SimulatorOptions{.seed = 7});
  sim.playWeek();  // the player's details
  Game& game = sim.game();
  game.set(&GameState::totalCashAvailable, 40'000'000.0);
  for (int week = 0; week < 52; ++week) sim.playWeek();

  EXPECT_EQ(ran(sim, "Found Studio"), 1);
  EXPECT_GT(ran(sim, "Upgrade Studio Equipment"), 0);
  EXPECT_GT(ran(sim, "Launch Studio Title"), 0);
  // Every studio title came from a launch or a renewal, and has its budget.
  const auto studioTitles = [&] {
    return std::ranges::count_if(game.allAuditionList, [](const Audition& a) { return a.isPrincipal == 2; });
  };
  EXPECT_EQ(studioTitles(), ran(sim, "Launch Studio Title") + ran(sim, "Renew Studio Title"));
  EXPECT_EQ(game.allBudgets.size(), std::size_t(studioTitles()));

  // A studio film released some weeks ago can be renewed as a sequel.
  Audition released;
  released.filmId = game.state.filmId + 1;
  released.isPrincipal = 2;
  released.typeOfFilm = kFeatureFilm;
  released.title = "Night Harbour";
  released.description = "A harbour at night.";
  released.genres = {"Thriller"};
  released.parentSeriesFilmId = -1;
  released.funnelStage = 3;
  released.weekReleased = game.state.weekNumberForTracking - 4;
  released.writerName = "Theo Marsh";
  game.state.filmId += 3;
  game.save(&GameState::filmId);
  game.allAuditionList.push_back(released);
  game.save(game.allAuditionList);
  const std::int64_t renewedBefore = ran(sim, "Renew Studio Title");
  for (int week = 0; week < 52 && ran(sim, "Renew Studio Title") == renewedBefore; ++week) sim.playWeek();
  ASSERT_GT(ran(sim, "Renew Studio Title"), renewedBefore);
  EXPECT_EQ(studioTitles(), ran(sim, "Launch Studio Title") + ran(sim, "Renew Studio Title") + 1);

  // Each renewal names its franchise's first title and carries the title on, a film's as a sequel.
  std::int64_t renewals = 0;
  for (const Audition& renewal : game.allAuditionList) {
    if (renewal.isPrincipal != 2 || renewal.parentSeriesFilmId == -1) continue;
    ++renewals;
    const auto first = std::ranges::find_if(
        game.allAuditionList, [&](const Audition& a) { return a.filmId == renewal.parentSeriesFilmId; });
    ASSERT_NE(first, game.allAuditionList.end()) << renewal.title << " names no first title";
    EXPECT_EQ(first->isPrincipal, 2);
    EXPECT_EQ(renewal.typeOfFilm, first->typeOfFilm);
    EXPECT_GE(renewal.seasonNumber, 2);
    EXPECT_TRUE(renewal.title.starts_with(first->title)) << renewal.title << " renews " << first->title;
    if (renewal.typeOfFilm == kFeatureFilm) {
      EXPECT_TRUE(renewal.title.ends_with(" Returns")) << renewal.title;
    }
  }
  EXPECT_EQ(renewals, ran(sim, "Renew Studio Title"));
  EXPECT_NO_THROW(sim.checkFullInvariants());
}

// A studio title in development with a budget of `cast` for its cast (and nothing for places).
void addTitleInDevelopment(Game& game, std::int64_t filmId, double cast, double castSpent) {
  Audition title;
  title.filmId = filmId;
  title.isPrincipal = 2;
  title.role = "Director";
  title.title = "Title " + std::to_string(filmId);
  title.genres = {"Drama"};
  title.funnelStage = 1;
  title.weekSubmitted = game.state.weekNumberForTracking;
  title.weekAudition = game.state.weekNumberForTracking + 10;
  title.isActive = true;
  game.allAuditionList.push_back(title);
  game.save(game.allAuditionList);
  Budget budget;
  budget.filmId = filmId;
  budget.totalBudget = 2.0 * cast;
  budget.cast = cast;
  budget.castSpent = castSpent;
  game.allBudgets.push_back(budget);
  game.save(game.allBudgets);
}

CastMember castOffer(std::int64_t filmId, std::int64_t castId, std::int64_t response, double cash,
                     double revised) {
  CastMember member;
  member.filmId = filmId;
  member.castId = castId;
  member.name = "Star " + std::to_string(castId);
  member.rating = 80.0;
  member.cashOffer = cash;
  member.revisedCashOffer = revised;
  member.typeOfResponse = response;
  member.weeksRemaining = response == kCastWaiting ? 3 : -1;
  member.chanceOfAccepting = 90.0;
  return member;
}

// What the studio agreed to pay at filming is kept back: title 1 is already 500,000 over its
// cast's budget, title 2 has a star's 700,000 still waiting for an answer within its 1,000,000,
// and a counter-offer of 800,000 that would put it 500,000 over. The counter-offer is taken only
// while the cash pays both overspends and the cushion.
TEST_F(StudioMovesTest, ACounterOfferIsTakenOnlyFromCashNotAgreedAlready) {
  const struct {
    double cash;
    bool accepted;
  } cases[] = {{1'003'000.0, true}, {999'000.0, false}, {600'000.0, false}};
  for (const auto& c : cases) {
    CareerSimulator sim(SimulatorOptions{.seed = 7});
    sim.playWeek();
    Game& game = sim.game();
    game.set(&GameState::totalCashAvailable, 20'000'000.0);
    policy::foundAStudio(sim);
    ASSERT_EQ(game.state.isStudioLaunched, 1);
    addTitleInDevelopment(game, 9'001, 1'000'000.0, 1'500'000.0);
    addTitleInDevelopment(game, 9'002, 1'000'000.0, 0.0);
    game.allCastMembers.push_back(castOffer(9'001, 10, kCastWaiting, 0.0, 0.0));
    game.allCastMembers.push_back(castOffer(9'002, 11, kCastWaiting, 700'000.0, 0.0));
    game.allCastMembers.push_back(castOffer(9'002, 12, kCastCounterOffer, 600'000.0, 800'000.0));
    game.save(game.allCastMembers);
    game.set(&GameState::totalCashAvailable, c.cash);
    EXPECT_EQ(policy::agreedOverspend(game), 500'000.0);

    // A turn takes a counter-offer three times in five: ten turns take it for certain enough.
    for (int turn = 0; turn < 10 && ran(sim, "Accept Revised Offer") == 0; ++turn)
      policy::produceStudioTitles(sim);
    EXPECT_EQ(ran(sim, "Accept Revised Offer"), c.accepted ? 1 : 0) << "with " << c.cash << " in cash";
  }
}

}  // namespace
}  // namespace lumora
