/*
 * Checks the passive-income screens: the segues that reach them, the manager's angel-investment
 * pitch, the agent's royalty offer, the list and detail of equity stakes, and the royalty and
 * residual reports. The fixture fixes the week, year, tracking week, energy and cash. Tests script
 * the harness's random numbers before a screen is shown, since the offer screens draw their pitch
 * from them when they appear. Negotiation goes through the up, down and offer buttons, and a
 * finished offer hides its controls so a deal is struck only once. Reports are read through typed
 * table cells.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "money/screens/AngelInvestmentDetailTableViewCell.hpp"
#include "money/screens/AngelInvestmentListTableViewCell.hpp"
#include "money/screens/RecentResidualDetailTableViewCell.hpp"
#include "money/screens/RoyaltyDetailTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class PassiveIncomeScreensTest : public ::testing::Test {
 protected:
  // Tracking week 82, energy 60 and cash 2,000,000 are the figures the expected labels below are
  // worked from.
  PassiveIncomeScreensTest() : ui(registerGameScreens) {
    setCurrentLocale("en_US");
    state().weekNumber = 30;
    state().yearNumber = 2026;
    state().weekNumberForTracking = 82;
    state().totalEnergyAvailable = 60;
    state().totalCashAvailable = 2'000'000;
  }
  ~PassiveIncomeScreensTest() override { setCurrentLocale(""); }

  GameState& state() { return ui.state(); }
  Game& game() { return ui.game(); }
  bool hidden(const char* outlet) { return ui.find(outlet)->isHidden(); }
  // Returns null when the row's cell has another class, which is why each use is followed by
  // ASSERT_NE.
  template <class Cell>
  Cell* cell(const char* table, int row) {
    return dynamic_cast<Cell*>(ui.find<TableView>(table)->cellForRow(IndexPath{row, 0}));
  }

  UiHarness ui;
};

// Uses a board of its own, so only the registered routes are checked and no screen is shown.
TEST_F(PassiveIncomeScreensTest, TheSummarysEventsAndTheHubsTilesOpenTheScreens) {
  Storyboard board;
  registerGameScreens(board);
  const struct {
    const char* from;
    const char* segue;
    const char* screen;
  } routes[] = {
      {"WeeklySummaryViewController", "goToAngelInvesting", "AngelInvestingViewController"},
      {"WeeklySummaryViewController", "goToRoyaltyDeal", "RoyaltyOfferViewController"},
      {"FinancialViewController", "goToAngelInvestmentList", "AngelInvestmentListViewController"},
      {"FinancialViewController", "goToRecentRoyalties", "RoyaltyDetailViewController"},
      {"FinancialViewController", "goToRecentResiduals", "RecentResidualDetailViewController"},
      {"AngelInvestmentListViewController", "goToAngelInvestmentDetails",
       "AngelInvestmentDetailViewController"},
  };
  // Each route must exist from its screen and lead to a screen the board can build.
  for (const auto& r : routes) {
    const SegueRoute* route = board.route(r.from, r.segue);
    ASSERT_NE(route, nullptr) << r.segue;
    EXPECT_EQ(route->destination, r.screen);
    EXPECT_TRUE(board.hasScreen(r.screen));
  }
}

// A signed manager lets the screen pitch an investment, and its 20 bonus shows in the chance line.
TEST_F(PassiveIncomeScreensTest, AManagersPitchIsNegotiatedAndBoughtOnce) {
  Manager manager;
  manager.isSigned = 1;
  manager.dealMax = 10'000'000;
  manager.negotiationBonus = 20;
  game().allManagers.push_back(manager);
  ui.random().ints({13, 0, 3'000'000, 0, 0, 0, 0});  // 20 % of a 4,000,000 film
  ui.show("AngelInvestingViewController");
  // 800,000 is 20% of the 4,000,000 film, and the 2,000,000 cash covers it.
  EXPECT_EQ(ui.text("investmentTitleLabel"), "$800,000 INVESTMENT");
  EXPECT_EQ(ui.text("equityAmountLabel"), "20%");
  EXPECT_EQ(ui.text("percentageLabel"), "100% Chance + 20% Agent Bonus");
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "CASH AVAILABLE: $2,000,000");
  EXPECT_EQ(ui.find<Button>("offerButton")->title(), "OFFER 25");
  EXPECT_EQ(ui.text("titleLabel").rfind("LOOKING FOR INVESTMENT\n", 0), 0u);

  ui.tap("downButton");  // at the pitch: no bounce
  EXPECT_EQ(ui.feedback().bounceCount("downButton"), 0);
  // Two presses take the asked equity from 20% to 22% and the chance from 100% to 80%, while the
  // price stays at 800,000.
  ui.tap("upButton");
  ui.tap("upButton");
  EXPECT_EQ(ui.text("equityAmountLabel"), "22%");
  EXPECT_EQ(ui.text("percentageLabel"), "80% Chance + 20% Agent Bonus");
  EXPECT_EQ(ui.text("investmentTitleLabel"), "$800,000 INVESTMENT");

  // The offer takes one more draw, scripted here so the outcome is fixed.
  ui.random().ints({98});
  ui.tap("offerButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰🤝 Deal 🤝💰");
  ui.answer("👍");
  // After the deal, the offer button and cash line are hidden so the same pitch cannot be bought
  // again.
  EXPECT_TRUE(hidden("offerButton"));
  EXPECT_TRUE(hidden("totalCashAvailableLabel"));
  ASSERT_EQ(game().allAuditionList.size(), 1u);
  EXPECT_DOUBLE_EQ(game().allAuditionList[0].equityPercentage, 22);
  // The stake keeps the negotiated 22%, and its 800,000 price comes out of the 2,000,000 cash.
  EXPECT_DOUBLE_EQ(state().totalCashAvailable, 1'200'000);
}

// With no signed manager or agent, neither screen has a pitch, so the controls stay hidden, no
// film is chosen and no stake is recorded.
TEST_F(PassiveIncomeScreensTest, WithNothingPitchedOrFieldedNothingCanBeOffered) {
  for (const char* screen : {"AngelInvestingViewController", "RoyaltyOfferViewController"}) {
    SCOPED_TRACE(screen);
    ui.show(screen);
    for (const char* outlet : {"offerButton", "upButton", "downButton"})
      EXPECT_TRUE(hidden(outlet)) << outlet;
    EXPECT_EQ(ui.text("totalCashAvailableLabel"), "CASH AVAILABLE: $2,000,000");
    EXPECT_EQ(state().filmId, 0);
  }
  EXPECT_TRUE(game().allAuditionList.empty());
}

// A signed agent lets the screen field a royalty offer built from the scripted integers and reals.
TEST_F(PassiveIncomeScreensTest, AnAgentsRoyaltyOfferIsNegotiatedOnce) {
  TalentAgent agent;
  agent.isSigned = 1;
  agent.name = "Sam Okafor";
  agent.royaltyBonus = 5.0;
  agent.maxBudget = 50'000'000;
  game().allTalentAgents.push_back(agent);
  ui.random().ints({0, 1, 0, 29'000'000, 0, 0, 0, 0, 0});
  ui.random().reals({0, 0, 0.7, 0.5});
  ui.show("RoyaltyOfferViewController");
  EXPECT_EQ(ui.text("royaltyOfferTitleLabel"), "ROYALTY OFFER");
  EXPECT_EQ(ui.text("royaltyAmountLabel"), "0.50%");
  EXPECT_EQ(ui.text("percentageLabel"), "100% Chance");
  // Four presses raise the ask from 0.50% to 0.90% and lower the chance from 100% to 64%.
  for (int i = 0; i < 4; ++i) ui.tap("upButton");
  EXPECT_EQ(ui.text("royaltyAmountLabel"), "0.90%");
  EXPECT_EQ(ui.text("percentageLabel"), "64% Chance");

  // 24 energy is one short of the 25 that succeeds below, so the offer raises a notice and leaves
  // its button on screen for another try.
  state().totalEnergyAvailable = 24;
  ui.tap("offerButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy ⚡️");
  ui.answer("👍");
  EXPECT_FALSE(hidden("offerButton"));

  state().totalEnergyAvailable = 25;
  ui.random().ints({0});
  ui.tap("offerButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 Booked 🎭");
  ui.answer("👍");
  EXPECT_TRUE(hidden("offerButton"));
  ASSERT_EQ(game().allAuditionList.size(), 1u);
  // The royalty is compared with a tolerance, since 0.5 raised in four steps need not land exactly
  // on 0.9 in floating point.
  EXPECT_NEAR(game().allAuditionList[0].royalty, 0.9, 1e-12);
}

// Two stakes: one at casting with audition week 86, and one whose film exists and has paid out
// 1,000,000.
TEST_F(PassiveIncomeScreensTest, TheListOpensAStakesDetailOnceItsFilmExists) {
  Audition upcoming;
  upcoming.filmId = 5;
  upcoming.title = "Glass Orchard";
  upcoming.didAct = 0;
  upcoming.isPrincipal = 1;
  upcoming.funnelStage = 1;
  upcoming.weekAudition = 86;
  upcoming.weekReleased = 120;
  upcoming.equityPercentage = 20;
  upcoming.equityDollarsInvested = 400'000;
  Audition released = upcoming;
  released.filmId = 6;
  released.title = "Salt Road";
  released.funnelStage = 3;
  released.weekReleased = 70;
  game().allAuditionList = {released, upcoming};
  Film film;
  film.filmId = 6;
  film.title = "Salt Road";
  film.didAct = 0;
  film.isPrincipal = 1;
  film.yearReleased = 2026;
  film.equityPercentage = 20;
  film.equityDollarsInvested = 400'000;
  game().allFilmList = {film};
  EquityPayout payout;
  payout.filmId = 6;
  payout.payOut = 1'000'000;
  game().allEquityPayouts = {payout};

  ui.show("AngelInvestmentListViewController");
  // Both stakes cost 400,000, which gives the $800K total; the released one returned 1,000,000, a
  // 600,000 gain that is +150% of its cost.
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "You have made 2 investments into films for a total of $800K\nYour best investment returned  (+150%) "
      "+$600,000 (Salt Road)");
  ASSERT_EQ(ui.find<TableView>("angelInvestmentListTableView")->numberOfRows(0), 2);
  // The upcoming stake, stored second, is listed first.
  auto* first = cell<AngelInvestmentListTableViewCell>("angelInvestmentListTableView", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->titleLabel->text(), "Glass Orchard");
  EXPECT_EQ(first->stageLabel->text(), "Casting");
  // 4 is the audition week 86 less the tracking week 82.
  EXPECT_EQ(first->weeksRemainingLabel->text(), "4");

  // Cleared so the next check sees only the line logged by this tap.
  ui.console().clear();
  ui.tapRow("angelInvestmentListTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎬 In the Works 🎬");
  EXPECT_TRUE(ui.console().contains("Angel investment 5 has no film yet"));
  // The selection is stored even though no film exists for it, and the tap raises a notice instead
  // of opening the detail.
  EXPECT_EQ(game().selection.selectedAngelInvestmentFilmId, 5);
  ui.answer("👍");

  // The released stake's film exists, so its row opens the detail screen.
  ui.tapRow("angelInvestmentListTableView", 1);
  EXPECT_EQ(ui.top()->className(), "AngelInvestmentDetailViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Salt Road");
  EXPECT_EQ(ui.text("offerTitleLabel"), "PAYOUTS");
  EXPECT_EQ(ui.text("detailLabel1"), "$1,000,000");
  EXPECT_EQ(ui.text("detailLabel2"), "20%");
  // The return line repeats the +150% and 600,000 worked out for the summary.
  EXPECT_EQ(ui.text("detailLabel3"), " (+150%) $600,000");
  auto* row = cell<AngelInvestmentDetailTableViewCell>("equityPayoutTableView", 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->titleLabel->text(), "Box Office Profits");
  EXPECT_EQ(row->payoutLabel->text(), " $1,000,000");
}

// An id with no stake or film leaves the detail's labels empty and its payout table without rows.
TEST_F(PassiveIncomeScreensTest, ADetailOfNoFilmStaysAsLaidOut) {
  game().selection.selectedAngelInvestmentFilmId = 99;
  ui.show("AngelInvestmentDetailViewController");
  EXPECT_EQ(ui.text("headerLabel"), "");
  EXPECT_EQ(ui.text("detailLabel1"), "");
  EXPECT_EQ(ui.find<TableView>("equityPayoutTableView")->numberOfRows(0), 0);
}

// One series season, with a royalty paid in week 81 and a residual in week 82, the current
// tracking week.
TEST_F(PassiveIncomeScreensTest, TheReportsListEveryPaymentNewestFirst) {
  Film series;
  series.filmId = 3;
  series.typeOfFilm = 1;
  series.seasonNumber = 2;
  series.title = "Night Desk";
  game().allFilmList = {series};
  RoyaltyPayout royalty;
  royalty.filmId = 3;
  royalty.weekNumberForTracking = 81;
  royalty.payout = 1'500;
  royalty.typeOfPayment = 1;
  game().allRoyaltyPayouts = {royalty};
  WeeklyEarnings residual;
  residual.filmId = 3;
  residual.filmTitle = "Night Desk S2";
  residual.weekNumberForTracking = 82;
  residual.residualsEarned = 12.5;
  game().allWeeklyEarnings = {residual};

  ui.show("RoyaltyDetailViewController");
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "You have made $1,500 in royalties from 1 different projects. Out of 1 payments, your largest payment "
      "was $1,500 ");
  auto* paid = cell<RoyaltyDetailTableViewCell>("recentRoyaltiesTableView", 0);
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->titleLabel->text(), "Night Desk");
  // Week 81 against tracking week 82 reads "1 week(s) ago"; typeOfFilm 1 with season 2 gives
  // "TV-Series • Season 2".
  EXPECT_EQ(paid->subTitleLabel->text(), "1 week(s) ago | TV-Series • Season 2 Syndication");
  EXPECT_EQ(paid->royaltiesPaidLabel->text(), "$1,500");

  ui.show("RecentResidualDetailViewController");
  auto* residualRow = cell<RecentResidualDetailTableViewCell>("recentResidualTableView", 0);
  ASSERT_NE(residualRow, nullptr);
  EXPECT_EQ(residualRow->titleLabel->text(), "Night Desk S2");
  // The residual from the current tracking week reads "Last week", and its 12.5 is shown with
  // cents.
  EXPECT_EQ(residualRow->subTitleLabel->text(), "Last week | TV-Series • Season 2");
  EXPECT_EQ(residualRow->residualsPaidLabel->text(), "$12.50");
}

}  // namespace
}  // namespace lumora::testing
