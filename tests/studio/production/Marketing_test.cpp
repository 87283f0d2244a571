/*
 * Tests the marketing plan helpers. A plan holds a release index and four percentage shares, and
 * the release option's own percentage plus the shares must total 100. Stepping the release resets
 * the shares to that option's defaults. Raising or lowering moves one share by one point within 0
 * to 100, and the labels and hype gain are read from the plan. applyMarketingPlan writes a
 * balanced plan onto the selected studio title once, and refuses an unbalanced one without saving.
 */
#include "studio/production/Marketing.hpp"

#include <gmock/gmock.h>

#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

TEST(MarketingPlanTest, ReleaseTypesStartFromTheirOwnSplitAndStopAtTheEnds) {
  MarketingPlan plan = marketingPlanFor(0);
  // The shares 45, 25, 15 and 5 add to 90; the total of 100 also counts the 10 points of release
  // option 0.
  EXPECT_EQ(marketingPlanTotal(plan), 100);
  EXPECT_THAT(plan.shares, ElementsAre(45, 25, 15, 5));
  EXPECT_EQ(releaseScreensText(0), "~100 SCREENS");
  EXPECT_FALSE(previousReleaseOption(plan));
  ASSERT_TRUE(raiseMarketingShare(plan, 0));
  ASSERT_TRUE(nextReleaseOption(plan));  // a change of release type drops the player's split
  EXPECT_EQ(plan.releaseIndex, 1);
  // Option 1's defaults are 40, 20, 15 and 5, which leaves 20 points for the release option
  // itself.
  EXPECT_THAT(plan.shares, ElementsAre(40, 20, 15, 5));
  ASSERT_TRUE(nextReleaseOption(plan));
  EXPECT_EQ(releaseScreensText(plan.releaseIndex), "~2,000 SCREENS");
  ASSERT_TRUE(nextReleaseOption(plan));
  EXPECT_FALSE(nextReleaseOption(plan));
  EXPECT_STREQ(kReleaseOptions[static_cast<std::size_t>(plan.releaseIndex)].name, "Wide Release (50%)");
  // The wide release: 25 + 12 + 8 + 5 = 50, and its own 50% brings the total back to 100.
  EXPECT_THAT(plan.shares, ElementsAre(25, 12, 8, 5));
  EXPECT_EQ(marketingPlanTotal(plan), 100);
}

TEST(MarketingPlanTest, SharesStayWithinZeroAndAHundred) {
  MarketingPlan plan = marketingPlanFor(0);
  // Share 3 starts at 5, so five one-point steps reach 0 and a sixth is refused, which leaves the
  // total at 95.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(lowerMarketingShare(plan, 3));
  EXPECT_FALSE(lowerMarketingShare(plan, 3));
  EXPECT_EQ(marketingPlanTotal(plan), 95);
  // Share 0 climbs from 45 to 100 in 55 steps and then stops; the cap applies to each share, not
  // to the total.
  for (int i = 0; i < 55; ++i) ASSERT_TRUE(raiseMarketingShare(plan, 0));
  EXPECT_FALSE(raiseMarketingShare(plan, 0));
  EXPECT_EQ(plan.shares[0], 100);
}

TEST(MarketingPlanTest, BonusLabelsOfAFilmAndOfASeries) {
  const MarketingPlan plan = marketingPlanFor(0);
  const std::vector<std::string> cinema{
      marketingBonusText(plan, 0, false), marketingBonusText(plan, 1, false),
      marketingBonusText(plan, 2, false), marketingBonusText(plan, 3, false)};
  EXPECT_THAT(cinema, ElementsAre("+45.00% BOX OFFICE BONUS", "+25.00% CRITICAL RECEPTION", "+15.00% BUZZ",
                                  "+5.00% SCENE QUALITY"));
  // Television labels drop the decimals and name viewers instead of the box office.
  EXPECT_EQ(marketingBonusText(plan, 0, true), "+45% VIEWER BONUS");
  EXPECT_EQ(marketingBonusText(plan, 3, true), "+5% SCENE QUALITY");
}

TEST(MarketingPlanTest, HypeGainByReleaseType) {
  struct Case {
    std::int64_t release;
    double gain;
  };
  // Only releases 2 and 3 scale the gain: (1 + share 0 / 100) + (1 + share 2 / 100), times 6 or
  // 12. Releases 0 and 1 gain a flat 1.
  const std::vector<Case> cases{{0, 1.0}, {1, 1.0}, {2, (1.35 + 1.10) * 6}, {3, (1.25 + 1.08) * 12}};
  for (const Case& c : cases) EXPECT_NEAR(marketingHypeGain(marketingPlanFor(c.release)), c.gain, 1e-9);
  MarketingPlan huge = marketingPlanFor(3);
  huge.shares = {100, 0, 100, 0};
  // Shares of 100 and 100 give (2 + 2) × 12 = 48, so the gain has no cap here.
  EXPECT_DOUBLE_EQ(marketingHypeGain(huge), 48);
  MarketingPlan odd;
  odd.releaseIndex = 7;
  // An index outside the four options falls back to the flat gain of 1.
  EXPECT_DOUBLE_EQ(marketingHypeGain(odd), 1);
}

class ApplyMarketingTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& game = t.game;
  void SetUp() override {
    Audition title;
    title.filmId = 40;
    title.isPrincipal = 2;
    title.funnelStage = 3;
    title.directorRating = 70;
    title.performanceRating = 60;
    title.hypeRating = 20;
    game.allAuditionList = {title};
    Budget budget;
    budget.filmId = 40;
    budget.marketing = 500'000;
    game.allBudgets = {budget};
    game.state.totalCashAvailable = 1'000;
    game.selection.selectedStudioFilmId = 40;
  }
};

TEST_F(ApplyMarketingTest, AWideReleaseRaisesHypeDirectingAndPerformanceOnce) {
  // The release 3 defaults add (1.25 + 1.08) × 12 = 27.96 hype, lift directing from 70 to 78 and
  // performance from 60 to 63, and count one promotion.
  ASSERT_TRUE(applyMarketingPlan(game, marketingPlanFor(3)));
  const Audition& title = game.allAuditionList[0];
  EXPECT_EQ(title.promoteHypeCount, 1);
  EXPECT_EQ(title.directorRating, 78);
  EXPECT_DOUBLE_EQ(title.performanceRating, 63);
  EXPECT_NEAR(title.hypeRating, 20 + 27.96, 1e-9);
  // A plan spends neither cash nor budget.
  EXPECT_DOUBLE_EQ(game.state.totalCashAvailable, 1'000);
  EXPECT_DOUBLE_EQ(game.allBudgets[0].marketing, 500'000);
  EXPECT_DOUBLE_EQ(game.allBudgets[0].marketingSpent, 0);
}

TEST_F(ApplyMarketingTest, DirectingIsCappedAndAnUnbalancedPlanIsRefused) {
  MarketingPlan plan = marketingPlanFor(0);
  raiseMarketingShare(plan, 0);
  // Share 0 was raised to 46, so the plan totals 101 and is refused before any title field or
  // stored key changes.
  const Verdict refused = applyMarketingPlan(game, plan);
  EXPECT_EQ(refused.title, "📊 Budget Unbalanced 📊");
  EXPECT_EQ(refused.message,
            "\nIn order to set the budget, you need to have exactly 100% of the budget allocated. ");
  EXPECT_EQ(game.allAuditionList[0].promoteHypeCount, 0);
  EXPECT_FALSE(t.store->hasKey("saveAllAuditionList"));

  game.allAuditionList[0].directorRating = 140;
  // 20 + 50 + 15 + 5 plus the 10 of release 0 balances to 100. Directing at 140 rises but stops at
  // 150, and release 0 adds its flat 1 hype.
  plan.shares = {20, 50, 15, 5};
  ASSERT_TRUE(applyMarketingPlan(game, plan));
  EXPECT_EQ(game.allAuditionList[0].directorRating, 150);
  EXPECT_DOUBLE_EQ(game.allAuditionList[0].hypeRating, 21);
  EXPECT_TRUE(t.store->hasKey("saveAllAuditionList"));
}

}  // namespace
}  // namespace lumora::testing
