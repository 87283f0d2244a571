/*
 * Exercises the monthly security check against a scripted random source: queued integers feed its
 * draws in order (the third picks the kind of attempt, the fourth an index into that kind's text
 * table), and queued reals give the share of cash, fans or followers taken. The fixture starts in
 * week 8 with fame 100 and full energy. Each case checks the activity feed, the per-kind tallies
 * in game.allSecurityEvents, the drain counter securityConcernEnergyLoss and what reaches the
 * store. The pure helpers fameRiskPercent, riskColor and securityEventKind are pinned by tables of
 * boundary values.
 */
#include "life/lifestyle/SecurityCheck.hpp"

#include <gmock/gmock.h>

#include "life/lifestyle/LifestyleContent.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class SecurityCheckTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    // Week 8 is a week the check runs in; weekNumberForTracking (60) is what tallies record as
    // mostRecentWeek.
    state.weekNumber = 8;
    state.weekNumberForTracking = 60;
    state.saveFameLevel = 100;  // risk 115
    // Full energy, so a stalker's loss is not clamped to what is left unless a case lowers it.
    state.totalEnergyAvailable = 100;
  }
};

TEST_F(SecurityCheckTest, OnlyEveryFourthWeekAndOnlyForTheFamous) {
  // Weeks 3 and 5 run with fame 100, so only the week keeps them silent; week 8 then runs with
  // fame 0, so only the lack of fame does.
  for (std::int64_t week : {3, 5}) {
    state.weekNumber = week;
    runSecurityCheck(game);
  }
  state.weekNumber = 8;
  state.saveFameLevel = 0;
  runSecurityCheck(game);
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(state.myActivityFeed.empty());
}

TEST_F(SecurityCheckTest, LittleFameMeansAQuietMonth) {
  // Fame 20 gives risk 0, yet the month still logs a line and saves the tallies and the drain
  // counter, though not cash, which only a loss changes.
  state.saveFameLevel = 20;
  runSecurityCheck(game);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("No security events to report this month."));
  EXPECT_TRUE(t.store->hasKey("saveAllSecurityEvents"));
  EXPECT_TRUE(t.store->hasKey("securityConcernEnergyLoss"));
  EXPECT_FALSE(t.store->hasKey("totalCashAvailable"));
}

TEST_F(SecurityCheckTest, RiskByFameLevel) {
  struct Case {
    std::int64_t fame;
    std::int64_t risk;
  };
  // Fame up to 20 carries no risk; 21 to 50 give fame − 20, each band of ten above adds five more
  // (51→36, 61→51, 71→66, 81→81), 91–95 add ten and 96 up fifteen (96→111), capped at 130 from
  // fame 115; negative fame clamps to 0.
  for (const Case& c : {Case{1, 0},     Case{20, 0},    Case{21, 1},
                        Case{50, 30},   Case{51, 36},   Case{60, 45},
                        Case{61, 51},   Case{70, 60},   Case{71, 66},
                        Case{80, 75},   Case{81, 81},   Case{90, 90},
                        Case{91, 101},  Case{95, 105},  Case{96, 111},
                        Case{114, 129}, Case{115, 130}, Case{-5, 0},
                        Case{0, 0},     Case{300, 130}, Case{950'000'000'001, 130}}) {
    EXPECT_EQ(fameRiskPercent(c.fame), c.risk) << c.fame;
  }
}

TEST_F(SecurityCheckTest, RiskColourBands) {
  const Color green{0.43, 0.72, 0.23, 1}, orange{0.89, 0.56, 0.2, 1}, yellow{0.89, 0.76, 0.2, 1},
      red{0.87, 0.38, 0.38, 1};
  struct Case {
    std::int64_t risk;
    Color color;
  };
  // Bands: below 25 green, 25–49 orange, 50–79 yellow, 80 and up red.
  for (const Case& c : {Case{0, green}, Case{24, green}, Case{25, orange}, Case{49, orange}, Case{50, yellow},
                        Case{79, yellow}, Case{80, red}, Case{130, red}})
    EXPECT_EQ(riskColor(c.risk), c.color) << c.risk;
}

TEST_F(SecurityCheckTest, KindOfAttemptByDraw) {
  struct Case {
    std::int64_t draw;
    std::int64_t kind;
  };
  // Draws 0–50 give kind 0, 51–75 kind 1, 76–85 kind 2, 86–95 kind 3 and 96–100 kind 4.
  for (const Case& c : {Case{0, 0}, Case{50, 0}, Case{51, 1}, Case{75, 1}, Case{76, 2}, Case{85, 2},
                        Case{86, 3}, Case{95, 3}, Case{96, 4}, Case{100, 4}}) {
    EXPECT_EQ(securityEventKind(c.draw), c.kind) << c.draw;
  }
}

TEST_F(SecurityCheckTest, AStrongEnoughPlanPreventsTheAttempt) {
  struct Case {
    std::int64_t draw;
    const char* line;
    std::int64_t concernAfter;  // from 3
  };
  const std::vector<Case> cases{
      {7, "Your security was able to keep the paparazzi at bay this month.", 2},
      {8, "Your security prevented a stalking incident this month.", 2},
      {51, "Your security team apprehended a fan trying to break into your home.", 1},
      {52, "Your security team apprehended a paparazzo attempting to access your property.", 1},
      {77, "Your security team buried false rumors before they could damage your reputation.", 2},
      {78, "Your security team thwarted an attempted social media takeover.", 2},
      {87, "Your security team flagged and stopped an attempted hack on one of your bank accounts.", 1},
      {88, "Your security team was successful at combating a digital attempt to steal your identity.", 1},
      {97, "Your security team thwarted an attempted kidnapping.", 1},
      {98, "Your security team took care of blackmail attempt.", 1},
  };
  // A bonus of 125 prevents each of these attempts; prevention lowers the drain counter by one for
  // kinds 0 and 2 and by two for kinds 1, 3 and 4.
  state.securityBonus = 125;
  for (const Case& c : cases) {
    // Cleared each pass so the single tally checked is the one this draw made.
    game.allSecurityEvents.clear();
    state.myActivityFeed.clear();
    state.securityConcernEnergyLoss = 3;
    random.ints({115, 10, c.draw});
    runSecurityCheck(game);
    EXPECT_THAT(state.myActivityFeed, ElementsAre(c.line));
    EXPECT_EQ(state.securityConcernEnergyLoss, c.concernAfter) << c.draw;
    ASSERT_EQ(game.allSecurityEvents.size(), 1u);
    const SecurityEvent& tally = game.allSecurityEvents[0];
    EXPECT_EQ(tally.typeOfEvent, securityEventKind(c.draw));
    EXPECT_EQ(tally.attempts, 1);
    EXPECT_EQ(tally.prevented, 1);
    EXPECT_EQ(tally.mostRecentEvent, c.line);
    EXPECT_EQ(tally.mostRecentWeek, 60);
  }
}

TEST_F(SecurityCheckTest, ThePreventedDrainNeverGoesBelowZero) {
  state.securityBonus = 50;
  state.securityConcernEnergyLoss = 1;
  random.ints({50, 10, 60});  // a break-in, -2
  runSecurityCheck(game);
  // The drain of 1 less the break-in's 2 stops at 0 rather than −1, in state and in the store.
  EXPECT_EQ(state.securityConcernEnergyLoss, 0);
  EXPECT_EQ(t.store->integerForKey("securityConcernEnergyLoss"), 0);
}

TEST_F(SecurityCheckTest, StalkersCostEnergy) {
  // With no bonus the stalker gets through and the later draws give a loss of 5 energy.
  random.ints({50, 10, 0, 1, 4});
  runSecurityCheck(game);
  EXPECT_THAT(state.myActivityFeed,
              ElementsAre("You were followed by paparazzi. You lost 5 energy trying to cope."));
  EXPECT_EQ(state.totalEnergyAvailable, 95);
  // An unprevented stalking adds one to the drain counter; the tally keeps the bare event line
  // while the feed appends the loss sentence.
  EXPECT_EQ(state.securityConcernEnergyLoss, 1);
  const SecurityEvent& tally = game.allSecurityEvents.at(0);
  EXPECT_EQ(tally.attempts, 1);
  EXPECT_EQ(tally.prevented, 0);
  EXPECT_EQ(tally.energyLosses, 5);
  EXPECT_EQ(tally.mostRecentEvent, "You were followed by paparazzi.");
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 95);
}

TEST_F(SecurityCheckTest, AStalkerTakesNoMoreEnergyThanIsLeft) {
  // With 3 energy left the loss is clamped to 3, and feed, tally and store all report 3 rather
  // than 5.
  state.totalEnergyAvailable = 3;
  random.ints({50, 10, 0, 1, 4});  // a stalker who would take 5
  runSecurityCheck(game);
  EXPECT_THAT(state.myActivityFeed,
              ElementsAre("You were followed by paparazzi. You lost 3 energy trying to cope."));
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  EXPECT_EQ(game.allSecurityEvents.at(0).energyLosses, 3);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
}

TEST_F(SecurityCheckTest, ABreakInCostsAShareOfTheCashUpToTenThousand) {
  state.totalCashAvailable = 200'000.0;
  random.ints({50, 10, 60, 0, 40});
  random.reals({0.06});  // 12,000: capped to (10 + 40) x 100
  runSecurityCheck(game);
  EXPECT_THAT(state.myActivityFeed, ElementsAre(typesOfBreakins()[0] + " This incident cost you $5,000."));
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 195'000.0);
  // An unprevented break-in adds two to the drain counter.
  EXPECT_EQ(state.securityConcernEnergyLoss, 2);
  EXPECT_DOUBLE_EQ(game.allSecurityEvents.at(0).moneyLosses, 5'000.0);

  state.myActivityFeed.clear();
  // 50,000 × 0.05 = 2,500, added to the same kind-1 tally, so attempts reach 2 and losses 5,000 +
  // 2,500 = 7,500.
  state.totalCashAvailable = 50'000.0;
  random.ints({50, 10, 60, 1});
  random.reals({0.05});
  runSecurityCheck(game);
  EXPECT_THAT(state.myActivityFeed, ElementsAre(typesOfBreakins()[1] + " This incident cost you $2,500."));
  EXPECT_EQ(game.allSecurityEvents.size(), 1u) << "one tally per kind";
  EXPECT_EQ(game.allSecurityEvents[0].attempts, 2);
  EXPECT_DOUBLE_EQ(game.allSecurityEvents[0].moneyLosses, 7'500.0);
}

TEST_F(SecurityCheckTest, ABreakInWithNoCashTakesNothingAndDrawsNoLoss) {
  // Zero and negative cash both leave cash and the feed untouched, yet the attempt is still
  // tallied with no loss.
  for (const double cash : {0.0, -500.0}) {
    game.allSecurityEvents.clear();
    state.totalCashAvailable = cash;
    random.ints({50, 10, 60, 0});
    random.reals({0.06});  // the week's next draw, left for whoever comes after
    runSecurityCheck(game);
    EXPECT_TRUE(state.myActivityFeed.empty());
    EXPECT_EQ(state.securityConcernEnergyLoss, 0);
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, cash);
    EXPECT_EQ(game.allSecurityEvents.at(0).attempts, 1);
    EXPECT_DOUBLE_EQ(game.allSecurityEvents.at(0).moneyLosses, 0.0);
    EXPECT_TRUE(t.store->hasKey("totalCashAvailable"));
    // One real remains and it is the queued 0.06, so no share was drawn.
    EXPECT_EQ(random.pendingReals(), 1u) << cash;
    EXPECT_EQ(random.randomDouble(0.0, 1.0), 0.06);
  }
}

TEST_F(SecurityCheckTest, SocialHackingCostsFansAndFollowers) {
  state.totalFans = 1'000;
  state.followerCount = 500;
  // Draw 80 is a social hack; share 0.1 takes 100 of 1,000 fans and 50 of 500 followers, adding
  // one to the drain counter.
  random.ints({50, 10, 80, 2});
  random.reals({0.1});
  runSecurityCheck(game);
  EXPECT_THAT(state.myActivityFeed, ElementsAre(typesOfFanHacks()[2] + " As a result, you lost 100 fans"));
  EXPECT_EQ(state.totalFans, 900);
  EXPECT_EQ(state.followerCount, 450);
  EXPECT_EQ(game.allSecurityEvents.at(0).fanLosses, 100);
  EXPECT_EQ(state.securityConcernEnergyLoss, 1);
  EXPECT_EQ(t.store->integerForKey("followerCount"), 450);
}

TEST_F(SecurityCheckTest, IdentityTheftAndBlackmailTakeAShareOfPositiveCash) {
  struct Case {
    std::int64_t draw;
    double share;
    const TextTable& texts;
    double loss;
    std::int64_t concern;
  };
  // 10,000 × 0.1 = 1,000 for draw 90 and × 0.15 = 1,500 for draw 99; these add two and three to
  // the drain counter.
  for (const Case& c :
       {Case{90, 0.1, typesOfFinancialHacks(), 1'000.0, 2}, Case{99, 0.15, typesOfBlackmail(), 1'500.0, 3}}) {
    game.allSecurityEvents.clear();
    state.myActivityFeed.clear();
    state.securityConcernEnergyLoss = 0;
    state.totalCashAvailable = 10'000.0;
    random.ints({50, 10, c.draw, 3});
    random.reals({c.share});
    runSecurityCheck(game);
    EXPECT_THAT(state.myActivityFeed, ElementsAre(c.texts[3] + " This incident cost you " +
                                                  (c.loss == 1'000.0 ? "$1,000" : "$1,500") + "."));
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000.0 - c.loss);
    EXPECT_EQ(state.securityConcernEnergyLoss, c.concern);
  }
}

TEST_F(SecurityCheckTest, IdentityTheftWithNoCashChangesNothingButStillSaves) {
  // Unlike a break-in, identity theft with negative cash leaves no tally at all, yet cash and fans
  // are still saved.
  state.totalCashAvailable = -50.0;
  random.ints({50, 10, 90, 3});
  runSecurityCheck(game);
  EXPECT_TRUE(state.myActivityFeed.empty());
  EXPECT_TRUE(game.allSecurityEvents.empty());
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), -50.0);
  EXPECT_TRUE(t.store->hasKey("totalFans"));
}

}  // namespace
}  // namespace lumora::testing
