/*
 * Unit tests cover the studio budget step: splitting the budget into four area shares, entering an
 * amount, and saving it onto the selected title. Entry goes through the enter-budget action and
 * stores the planned budget on the game's selection, or clears it for unreadable text; saving
 * reads that stored figure with a set of shares and either returns an alert title or writes the
 * title, its budget record and the cash. Tests therefore enter first and save second, and check
 * that a refused step leaves earlier figures, the funnel stage and the cash untouched.
 */
#include "studio/production/Budget.hpp"

#include <gmock/gmock.h>

#include "studio/production/BudgetActions.hpp"
#include "studio/production/StudioTitleFixture.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

using ::testing::HasSubstr;

class BudgetTest : public StudioTitleTest {
 protected:
  // 20,000,000 of cash sets the ceiling the capital and cash alerts are measured against.
  BudgetTest() { state.totalCashAvailable = 20'000'000.0; }

  // An empty verdict title means the entry was accepted without an alert.
  std::string entered(const std::string& text) {
    return runAction(game, kEnterStudioBudgetAction, text).verdict.title;
  }
  // Calls the save directly, bypassing the action text, and returns only the alert title.
  std::string saved(const BudgetShares& shares = kDefaultBudgetShares) {
    return saveStudioBudget(game, shares).title;
  }
};

TEST_F(BudgetTest, DefaultSharesAreWholeAndEveryUpStepBouncesTheTotal) {
  BudgetShares shares = kDefaultBudgetShares;
  const StyledText total = totalBudgetTitle(budgetShareSum(shares));
  EXPECT_EQ(total.plainText(), "Total Budget (100%)");
  EXPECT_EQ(total.runs()[1].color, palette::greenPaletteUI);
  // The shares start at 50/20/15/15, summing to 100%, so every raise is refused and the shares
  // stay unchanged.
  for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(raiseBudgetShare(shares, n), ShareStep::TotalFull) << n;
  EXPECT_EQ(shares, kDefaultBudgetShares);
  EXPECT_EQ(budgetShareTitle(0, shares[0]), "Principal Cast (50%)");
  EXPECT_EQ(budgetShareTitle(3, shares[3]), "Location & Set Design (15%)");
}

TEST_F(BudgetTest, SharesMovedBetweenAreasKeepTheWhole) {
  BudgetShares shares = kDefaultBudgetShares;
  // Lowering location from 0.15 to 0.14 leaves 99%, which shows pink and makes the save refuse.
  ASSERT_EQ(lowerBudgetShare(shares, 3), ShareStep::Stepped);  // 0.14
  const StyledText short99 = totalBudgetTitle(budgetShareSum(shares));
  EXPECT_EQ(short99.plainText(), "Total Budget (99%)");
  EXPECT_EQ(short99.runs()[1].color, palette::pinkPaletteUI);
  EXPECT_EQ(saved(shares), "📊 Budget Unbalanced 📊");
  EXPECT_EQ(title().funnelStage, 0);

  ASSERT_EQ(raiseBudgetShare(shares, 0), ShareStep::Stepped);  // 0.51
  EXPECT_EQ(totalBudgetTitle(budgetShareSum(shares)).plainText(), "Total Budget (100%)");
  EXPECT_TRUE(sharesBalanced(budgetShareSum(shares)));
  EXPECT_EQ(budgetShareTitle(0, shares[0]), "Principal Cast (51%)");
}

// From 0.15, fourteen steps of 0.01 reach 0.01, and the next lower no longer reports Stepped.
TEST_F(BudgetTest, ASharesFloorIsOnePercent) {
  BudgetShares shares = kDefaultBudgetShares;
  int steps = 0;
  while (lowerBudgetShare(shares, 2) == ShareStep::Stepped) ++steps;
  EXPECT_EQ(steps, 14);
  EXPECT_NEAR(shares[2], 0.01, 1e-9);
}

TEST_F(BudgetTest, AnEntryAboveTheCashOrTheHighestKeepsTheLastBudgetAccepted) {
  EXPECT_EQ(entered("5000000"), "");
  game.selection.raisedCapitalAmount = 50'000.0;
  game.selection.raisedCapitalPercentage = 1;
  // 50,000,000 exceeds the 20,000,000 cash, so the entry is refused and the planned budget and the
  // raised capital stay as they were.
  EXPECT_EQ(entered("50000000"), "💰 Not Enough Capital 💰");
  EXPECT_EQ(game.selection.plannedStudioBudget, 5'000'000.0);
  EXPECT_EQ(game.selection.raisedCapitalAmount, 50'000.0);
  EXPECT_EQ(game.selection.raisedCapitalPercentage, 1);
  state.totalCashAvailable = 5e9;
  EXPECT_EQ(entered("1000000000"), "💰 Budget Too High 💰");
  EXPECT_EQ(game.selection.plannedStudioBudget, 5'000'000.0);
  // So the save takes the budget the figures show, and says nothing more.
  EXPECT_EQ(saved(), "");
  EXPECT_EQ(title().funnelStage, 1);
}

TEST_F(BudgetTest, AnEntryThatIsNoAmountCountsAsNothingAndSaysSo) {
  EXPECT_EQ(entered("6,000,000"), "");
  EXPECT_EQ(game.selection.plannedStudioBudget, 6'000'000.0);
  // Not the whole entry a number in the player's locale, or below 0: 0, with the field's alert.
  for (const char* text : {"12abc", "1,5", "-5", "-0", "nan", "inf", "1e6", "0x1F", "$100", "."}) {
    ASSERT_EQ(entered("6000000"), "");
    game.selection.raisedCapitalAmount = 50'000.0;
    EXPECT_EQ(entered(text), "💰 Not A Valid Budget 💰") << text;
    EXPECT_EQ(game.selection.plannedStudioBudget, 0.0) << text;
    EXPECT_EQ(game.selection.raisedCapitalAmount, 0.0) << text;
  }
  EXPECT_EQ(entered(""), "");  // an empty field is a budget of 0
}

TEST_F(BudgetTest, TheSaveRefusesBudgetsOutsideItsRange) {
  // Each entry is accepted as typed; only the save enforces the 1,000,000 minimum.
  const std::pair<const char*, const char*> cases[] = {
      {"", "💰 Low Budget 💰"},
      {"999999", "💰 Low Budget 💰"},
      {"0", "💰 Low Budget 💰"},
  };
  for (const auto& [text, alert] : cases) {
    ASSERT_EQ(entered(text), "") << text;
    EXPECT_EQ(saved(), alert) << text;
    EXPECT_TRUE(std::isfinite(game.selection.plannedStudioBudget));
  }
  EXPECT_THAT(saveStudioBudget(game, kDefaultBudgetShares).message,
              HasSubstr("minimum budget of $1,000,000."));
  EXPECT_EQ(title().funnelStage, 0);
  EXPECT_EQ(state.totalCashAvailable, 20'000'000.0);

  // The raise button already shows at 999,999, which the save still refuses.
  ASSERT_EQ(entered("999999"), "");
  // The raise offer switches between 999,998 and 999,999, one unit below the save's minimum.
  EXPECT_TRUE(raiseCapitalOffered(game));
  ASSERT_EQ(entered("999998"), "");
  EXPECT_FALSE(raiseCapitalOffered(game));

  game.selection.plannedStudioBudget = 30'000'000.0;  // entered when the cash was larger
  EXPECT_EQ(saved(), "💰 Not Enough Cash 💰");
}

TEST_F(BudgetTest, SavingWithInvestorsChargesOnlyThePlayersPart) {
  state.weekNumberForTracking = 200;
  state.weekNumber = 45;
  state.yearNumber = 2028;
  ASSERT_EQ(entered("5000000"), "");
  game.selection.raisedCapitalAmount = 1'000'000.0;
  game.selection.raisedCapitalPercentage = 20;
  // The two random draws, 10 and 3, feed the week offsets the comments below add up.
  random.ints({10, 3});
  EXPECT_TRUE(runAction(game, kSaveStudioBudgetAction, "0.5 0.2 0.15 0.15").verdict);

  // Cash falls only by the player's part: 5,000,000 minus the 1,000,000 raised leaves 4,000,000
  // charged to the 20,000,000.
  EXPECT_EQ(state.totalCashAvailable, 16'000'000.0);
  EXPECT_EQ(title().funnelStage, 1);
  // The four shares of 5,000,000 give 2.5M, 1M, 0.75M and 0.75M; with the 250,000 screenplay
  // figure the total is 5,250,000.
  EXPECT_EQ(title().budget, 5'250'000.0);
  // Selling 20% to investors leaves 80% equity.
  EXPECT_EQ(title().equityPercentage, 80.0);
  EXPECT_EQ(title().equityDollarsInvested, 1'000'000.0);
  // 200 plus 150 weeks.
  EXPECT_EQ(title().weekAudition, 350);
  EXPECT_EQ(title().weekToWork, 364);    // 200 + 154 + 10
  EXPECT_EQ(title().weekReleased, 375);  // + 8 + 3
  EXPECT_EQ(title().workYear, 2029);     // 364 mod 52 = 0 counts as week 1, before week 45
  EXPECT_EQ(budget().totalBudget, 5'250'000.0);
  EXPECT_EQ(budget().cast, 2'500'000.0);
  EXPECT_EQ(budget().marketing, 1'000'000.0);
  EXPECT_EQ(budget().editing, 750'000.0);
  EXPECT_EQ(budget().location, 750'000.0);
  EXPECT_EQ(budget().capitalRaised, 1'000'000.0);
  EXPECT_EQ(budget().screenplay, 250'000.0);
  // The new cash is also written to the persisted store under the same key.
  EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), 16'000'000.0);
}

TEST_F(BudgetTest, ARaiseReadsAsCompactCashForTheStake) {
  game.selection.plannedStudioBudget = 10'000'000.0;
  game.selection.raisedCapitalAmount = 1'500'000.0;
  game.selection.raisedCapitalPercentage = 15;
  // 1,500,000 reads in compact form as "$1.5M".
  EXPECT_EQ(capitalRaisedText(game), "$1.5M for 15%");
  EXPECT_FALSE(raiseCapitalOffered(game));
}

TEST_F(BudgetTest, ALaterSeasonNamesTheSeasonBeforeIt) {
  // Each season copies the fixture title, and only seasons after the first point at series 10 as
  // their parent.
  auto season = [&](std::int64_t filmId, std::int64_t number, double cost) {
    Audition record = title();
    record.filmId = filmId;
    record.typeOfFilm = 1;
    record.seasonNumber = number;
    record.parentSeriesFilmId = number == 1 ? -1 : 10;
    record.budget = cost;
    return record;
  };
  game.allAuditionList = {season(10, 1, 2'000'000.0), season(kFilmId, 3, 0.0), season(20, 2, 3'500'000.0)};
  EXPECT_THAT(budgetSpendingNote(game, 0).plainText(),
              ::testing::EndsWith("\n\nLast season's budget was $3.5M."));
  game.selection.selectedStudioFilmId = 10;  // the first season names none
  EXPECT_THAT(budgetSpendingNote(game, 0).plainText(),
              ::testing::EndsWith(" in cash to allocate for this film."));
}

}  // namespace
}  // namespace lumora::testing
