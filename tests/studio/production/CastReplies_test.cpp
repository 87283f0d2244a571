/*
 * Checks the weekly pass that answers stored cast offers. SummaryTest supplies the game, its
 * state, a scripted random source and the keys written. offer() appends a waiting offer from star
 * 3 for title 40. runCastReplies counts an offer's weeks down, then draws against its chance of
 * accepting. The draw decides whether the star accepts, counters or declines. The pass posts a
 * line to the activity feed and marks the offer answered with weeksRemaining −1.
 */
#include "studio/production/CastReplies.hpp"

#include <gmock/gmock.h>

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class CastRepliesTest : public SummaryTest {
 protected:
  // The returned reference points into allCastMembers, so another push_back may leave it dangling.
  CastMember& offer(double chance, std::int64_t weeks = 0) {
    CastMember member;
    member.filmId = 40;
    member.castId = 3;
    member.name = "Leo Park";
    member.cashOffer = 100'000.0;
    member.royaltyPercentage = 2.0;
    member.typeOfResponse = kCastWaiting;
    member.weeksRemaining = weeks;
    member.chanceOfAccepting = chance;
    game.allCastMembers.push_back(member);
    return game.allCastMembers.back();
  }
  void addBudget() {
    Budget budget;
    budget.filmId = 40;
    budget.castSpent = 5'000.0;
    game.allBudgets.push_back(budget);
  }
};

TEST_F(CastRepliesTest, NoOffersNothingSaved) {
  runCastReplies(game);
  EXPECT_TRUE(written.empty());
}

TEST_F(CastRepliesTest, TheAnswerByTheChanceOfAccepting) {
  struct Case {
    double chance;
    std::int64_t draw;
    std::int64_t response;
    const char* line;
  };
  // A draw at or below the chance accepts. When the draw misses, a chance of 85 brings a
  // counter-offer, while 80 and 0 bring a decline.
  const std::vector<Case> cases{
      {100.0, 100, kCastAccepted, "Leo Park has accepted your acting offer."},
      {85.0, 85, kCastAccepted, "Leo Park has accepted your acting offer."},
      {85.0, 86, kCastCounterOffer, "Leo Park has negotiated your acting offer."},
      {80.0, 80, kCastAccepted, "Leo Park has accepted your acting offer."},
      {80.0, 81, kCastDeclined, "Leo Park has declined your acting offer."},
      {0.0, 0, kCastAccepted, "Leo Park has accepted your acting offer."},
      {0.0, 1, kCastDeclined, "Leo Park has declined your acting offer."},
  };
  for (const Case& c : cases) {
    game.allCastMembers.clear();
    state.myActivityFeed.clear();
    offer(c.chance);
    // The second queued draw is for a counter-offer's royalty rise. Any draw left unused is
    // drained at the end of the loop so that the next case starts clean.
    random.ints({c.draw, 0});
    runCastReplies(game);
    EXPECT_EQ(game.allCastMembers[0].typeOfResponse, c.response) << c.chance << " " << c.draw;
    EXPECT_EQ(game.allCastMembers[0].weeksRemaining, -1);
    EXPECT_THAT(state.myActivityFeed, ElementsAre(c.line));
    while (random.pendingInts() > 0) random.randomBelow(1);
  }
}

TEST_F(CastRepliesTest, AnAcceptanceChargesTheTitlesCastSpending) {
  addBudget();
  offer(100.0);
  random.ints({50});
  runCastReplies(game);
  // The accepted 100,000 is added to the 5,000 already spent, and the budgets are saved along with
  // the members.
  EXPECT_DOUBLE_EQ(game.allBudgets[0].castSpent, 105'000.0);
  EXPECT_TRUE(t.store->hasKey("saveAllBudgets"));
  EXPECT_TRUE(t.store->hasKey("saveAllCastMembers"));
}

TEST_F(CastRepliesTest, ACounterOfferAsksMoreFeeAndRoyalty) {
  offer(90.0);
  // The draw 95 misses the 90 chance and counters. The cash is scaled by the real 1.4 to 140,000,
  // and the royalty rises by the int 3, from 2 to 5.
  random.ints({95, 3});
  random.reals({1.4});
  runCastReplies(game);
  EXPECT_DOUBLE_EQ(game.allCastMembers[0].revisedCashOffer, 140'000.0);
  EXPECT_DOUBLE_EQ(game.allCastMembers[0].revisedRoyaltyPercentage, 5.0);
}

TEST_F(CastRepliesTest, AnOfferWaitsItsWeeksAndIsAnsweredOnce) {
  // Two weeks to wait: the first two runs only count down to 0 and post nothing. The third run
  // answers, and a fourth adds no second reply.
  offer(100.0, 2);
  random.ints({0});
  runCastReplies(game);
  EXPECT_EQ(game.allCastMembers[0].weeksRemaining, 1);
  runCastReplies(game);
  EXPECT_EQ(game.allCastMembers[0].weeksRemaining, 0);
  EXPECT_TRUE(state.myActivityFeed.empty());
  runCastReplies(game);
  EXPECT_EQ(game.allCastMembers[0].typeOfResponse, kCastAccepted);
  runCastReplies(game);
  EXPECT_EQ(state.myActivityFeed.size(), 1u);
  EXPECT_EQ(game.allCastMembers[0].weeksRemaining, -1);
}

TEST_F(CastRepliesTest, RepliesGoAtTheEndOfTheWeeksFeed) {
  state.myActivityFeed = {"earlier"};
  offer(100.0);
  random.ints({0});
  runCastReplies(game);
  // The reply is appended after what the feed already holds.
  EXPECT_THAT(state.myActivityFeed, ElementsAre("earlier", "Leo Park has accepted your acting offer."));
}

}  // namespace
}  // namespace lumora::testing
