/*
 * Exercises the capital-offer rules: a chance text worked out from a stake and the best return per
 * dollar, the raise as a share of the planned studio budget, an offer won or lost against a
 * scripted roll, the 25-energy gate, and the details text. runAction drives each offer through its
 * action name, with the stake passed as text. The fixture's 2,000,000 budget makes a 1% stake
 * worth 20,000.
 */
#include "studio/finance/RaiseCapital.hpp"

#include <gmock/gmock.h>

#include "studio/finance/RaiseCapitalActions.hpp"
#include "studio/production/StudioTitleFixture.hpp"
#include "support/core/Given.hpp"

namespace lumora::testing {
namespace {

using ::testing::HasSubstr;

class RaiseCapitalTest : public StudioTitleTest {
 protected:
  RaiseCapitalTest() { game.selection.plannedStudioBudget = 2'000'000.0; }
};

TEST_F(RaiseCapitalTest, TheChanceFallsTwoPerPercentOfStake) {
  // Every case fits 17 + 100 × return per dollar − 2 × stake. Stake 8 at return 0 gives 1, and
  // stake 9 goes below zero to −1, which still appears in the text. A return of 0.333 at stake 1
  // gives 48.3, shown as 48.
  const struct {
    double returnPerDollar;
    std::int64_t stake;
    const char* text;
  } cases[] = {{0, 1, "15% Chance"},    {0, 8, "1% Chance"},     {0, 9, "-1% Chance"},
               {1.0, 1, "115% Chance"}, {1.0, 49, "19% Chance"}, {0.333, 1, "48% Chance"}};
  for (const auto& c : cases) {
    state.mostReturnPerDollar = c.returnPerDollar;
    EXPECT_EQ(capitalChanceText(capitalChance(state, c.stake)), c.text) << c.stake;
  }
  // 10% of the 2,000,000 budget is 200,000, printed with separators and no cents.
  EXPECT_EQ(capitalInvestmentText(2'000'000.0, 10), "$200,000 INVESTMENT");
}

TEST_F(RaiseCapitalTest, AnOfferSucceedsWhenTheChanceBeatsTheRoll) {
  // Chance 15 at stake 1: a roll of 14 loses to it, 15 does not.
  random.ints({13, 14});
  // Each scripted int reads as a roll one higher, so the first draw, 13, is a roll of 14 under the
  // chance of 15.
  auto won = runAction(game, kMakeCapitalOfferAction, "1");
  ASSERT_TRUE(won.verdict);
  EXPECT_TRUE(given<CapitalOfferResult>(won).dealt);
  EXPECT_EQ(game.selection.raisedCapitalAmount, 20'000.0);
  EXPECT_EQ(game.selection.raisedCapitalPercentage, 1);

  // Reopening the screen clears the amount raised before the second offer. That offer meets the
  // draw 14, a roll that ties the chance and so loses.
  runAction(game, kRaiseCapitalScreenAction);
  EXPECT_EQ(game.selection.raisedCapitalAmount, 0.0);
  const auto lost = runAction(game, kMakeCapitalOfferAction, "1");
  EXPECT_EQ(given<CapitalOfferResult>(lost).title, "😭 No Interest 😭");
  EXPECT_EQ(game.selection.raisedCapitalPercentage, 0);
}

TEST_F(RaiseCapitalTest, TheDealNamesTheRaiseAndTheStake) {
  state.mostReturnPerDollar = 1.0;
  random.ints({0});  // a roll of 1 under the chance of 97 at stake 10
  const auto outcome = runAction(game, kMakeCapitalOfferAction, "10");
  const CapitalOfferResult& deal = given<CapitalOfferResult>(outcome);
  EXPECT_EQ(deal.title, "💰🤝 Deal 🤝💰");
  EXPECT_THAT(deal.message, HasSubstr("\nYou raised $200K for production of your film \"Glass Harbour\".\n\n"
                                      "In exchange you gave up a 10% stake"));
  EXPECT_EQ(game.selection.raisedCapitalAmount, 200'000.0);
  EXPECT_EQ(game.selection.raisedCapitalPercentage, 10);
}

// The gate sits between 24 and 25 energy.
TEST_F(RaiseCapitalTest, TalksNeedTwentyFiveEnergyAndSpendNone) {
  state.mostReturnPerDollar = 1.0;
  state.totalEnergyAvailable = 24;
  const auto refused = runAction(game, kMakeCapitalOfferAction, "1");
  EXPECT_EQ(refused.verdict.title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(game.selection.raisedCapitalAmount, 0.0);
  state.totalEnergyAvailable = 25;
  EXPECT_TRUE(runAction(game, kMakeCapitalOfferAction, "1").verdict);
  // A successful offer leaves energy at its old value, both in memory and in the store.
  EXPECT_EQ(state.totalEnergyAvailable, 25);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 25);
  // Stakes of 0 and 50 and a non-number all fail, matching the 49% ceiling the details text names.
  for (const char* stake : {"0", "50", "x"})
    EXPECT_FALSE(runAction(game, kMakeCapitalOfferAction, stake).verdict);
}

TEST_F(RaiseCapitalTest, TheDetailsNameTheBudgetAndTheReturnPerDollar) {
  state.mostReturnPerDollar = 1.25;
  const std::string details = capitalOfferDetails(game).plainText();
  EXPECT_THAT(details, ::testing::StartsWith("RAISE CAPITAL\nGlass Harbour\nA lighthouse keeper"));
  EXPECT_THAT(details, HasSubstr("budget you set of $2,000,000, you can offer up to a 49% stake"));
  EXPECT_THAT(details, HasSubstr("You currently earn $1.25 for each $1 spent on production.\n"));
  // With no budget records the details text is empty.
  game.allBudgets.clear();
  EXPECT_EQ(capitalOfferDetails(game).plainText(), "");
}

}  // namespace
}  // namespace lumora::testing
