/*
 * User-interface tests for endorsement offers and signed deals, shown through UiHarness with only
 * the endorsement routes registered. The fixture fixes week 20, 40 energy, 8,000 cash and the
 * event company, so the offer page, the deal list and the deal detail page all work from the same
 * state. Offer tests script the random source to fix the drawn terms and the acceptance roll. Deal
 * tests build records with deal() and follow the selection from the list to the detail page and
 * back.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "career/representation/EndorsementTestRecords.hpp"
#include "career/representation/screens/EndorsementRoutes.hpp"
#include "career/representation/screens/SignedEndorsementTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// Wraps signedDeal, adding a company name and marking the deal exclusive; the other arguments pass
// straight through.
Endorsement deal(std::int64_t id, std::int64_t businessId, const char* name, std::int64_t weekSigned,
                 std::int64_t weeksRemaining, double total, double weeklyPay, std::int64_t energy) {
  Endorsement d = signedDeal(id, businessId, 3, weekSigned, weeksRemaining, total, weeklyPay, energy);
  d.companyName = name;
  d.isExclusive = 1;
  return d;
}

class EndorsementScreensTest : public ::testing::Test {
 protected:
  EndorsementScreensTest() : ui([](Storyboard& board) { registerEndorsementRoutes(board); }) {
    setCurrentLocale("en_US");
    state().weekNumber = 20;
    state().weekNumberForTracking = 20;
    state().totalEnergyAvailable = 40;
    state().totalCashAvailable = 8'000;
    state().eventEndorsementCompanyId = 8;  // Denim Dreams
  }
  ~EndorsementScreensTest() override { setCurrentLocale(""); }

  GameState& state() { return ui.state(); }
  Game& game() { return ui.game(); }
  // Adds a signed manager; the tests that expect an offer call this first, and the one that
  // expects none does not.
  void signManager() {
    Manager manager;
    manager.id = 3;
    manager.isSigned = 1;
    game().allManagers.push_back(manager);
  }
  bool hidden(const char* outlet) { return ui.find(outlet)->isHidden(); }

  UiHarness ui;
};

TEST_F(EndorsementScreensTest, TheSummarysEndorsementEventOpensTheOffer) {
  Storyboard board;
  registerGameScreens(board);
  // Uses the full game storyboard, not the fixture's, to check that the summary's goToEndorsements
  // segue reaches a registered screen.
  const SegueRoute* route = board.route("WeeklySummaryViewController", "goToEndorsements");
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(route->destination, "EndorsementViewController");
  EXPECT_TRUE(board.hasScreen(route->destination));
}

TEST_F(EndorsementScreensTest, AnOfferIsNegotiatedAndSignedOnce) {
  signManager();
  ui.random().ints({0, 15, 1, 0});  // 1 year, $25,000, 2 energy a week, not exclusive
  ui.show("EndorsementViewController");
  EXPECT_EQ(ui.text("titleLabel").rfind("Denim Dreams\nENDORSEMENT • FASHION INDUSTRY\nA denim brand", 0),
            0u);
  EXPECT_EQ(ui.text("endorsementTitleLabel"), "NEGOTIATE");
  EXPECT_EQ(ui.text("endorsementAmountLabel"), "$25,000");
  EXPECT_EQ(ui.text("endorsementYearsLabel"), "1 YEAR");
  // $25,000 over 52 weeks is 480.77, shown as $480.
  EXPECT_EQ(ui.text("percentageLabel"), "100% Chance\nYou will be paid $480 per week.");
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "CASH AVAILABLE: $8,000");
  EXPECT_EQ(ui.find<Button>("offerButton")->title(), "SIGN 25");

  ui.tap("downButton2");  // a one-year offer cannot be shortened: no bounce
  EXPECT_EQ(ui.feedback().bounceCount("downButton2"), 0);
  ui.tap("upButton1");
  // One raise adds 10%, giving $27,500; the chance falls to 85%, and 27,500 / 52 = 528.8 shows as
  // $528.
  EXPECT_EQ(ui.text("endorsementAmountLabel"), "$27,500 +10%");
  EXPECT_EQ(ui.text("percentageLabel"), "85% Chance\nYou will be paid $528 per week.");
  ui.tap("upButton2");
  EXPECT_EQ(ui.text("endorsementYearsLabel"), "2 YEAR");

  // Draw 0 is the acceptance roll against the 85% chance.
  ui.random().ints({0});
  ui.tap("offerButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰🤝 Deal 🤝💰");
  EXPECT_EQ(ui.alert()->message, "\nYou signed a 2 year, endorsement deal with Denim Dreams worth $27.5K.");
  ui.answer("👍");
  EXPECT_TRUE(hidden("offerButton"));
  ASSERT_EQ(game().allEndorsements.size(), 1u);
  // Two years is 104 weeks, and 27,500 / 104 = 264.4 is stored as 264.
  EXPECT_EQ(game().allEndorsements[0].weeksRemaining, 104);
  EXPECT_EQ(game().allEndorsements[0].weeklyPay, 264);
  // Signing leaves energy at 40.
  EXPECT_EQ(state().totalEnergyAvailable, 40);
}

TEST_F(EndorsementScreensTest, WithoutAnOfferNothingCanBeSigned) {
  ui.show("EndorsementViewController");
  for (const char* outlet : {"offerButton", "upButton1", "downButton1", "upButton2", "downButton2"})
    EXPECT_TRUE(hidden(outlet)) << outlet;
  // No manager is signed here, so no offer is drawn and every control is hidden.
  EXPECT_EQ(ui.text("titleLabel"), "");
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "CASH AVAILABLE: $8,000");
  EXPECT_TRUE(game().allEndorsements.empty());
}

TEST_F(EndorsementScreensTest, TooTiredToSignKeepsTheOfferOpen) {
  signManager();
  // 24 energy is one less than the 25 shown on the sign button.
  state().totalEnergyAvailable = 24;
  ui.show("EndorsementViewController");
  ui.tap("offerButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy ⚡️");
  ui.answer("👍");
  // The refusal keeps the sign button visible, so the offer can still be signed.
  EXPECT_FALSE(hidden("offerButton"));
  EXPECT_TRUE(game().allEndorsements.empty());
}

TEST_F(EndorsementScreensTest, TheListOpensEachDealAndRedrawsAfterATermination) {
  state().managerCommission = 0.15;
  // Deal 1 runs 42 more weeks at 500 a week; deal 2 has ended, with 0 weeks left.
  game().allEndorsements = {deal(1, 9, "Denim Dreams", 10, 42, 52'000, 500, 0),
                            deal(2, 24, "Mystical Mists", 12, 0, 26'000, 250, 3)};
  ui.show("SignedEndorsementViewController");
  // Total worth is 52,000 + 26,000 = 78,000; only deal 1 still pays, 500 × (1 − 0.15) = 425.
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "You have signed 2 endorsement deals worth $78,000. Each week you earn $425  from active deals after "
      "your manager's 15% cut.");
  auto* table = ui.find<TableView>("signedEndorsementTableView");
  ASSERT_EQ(table->numberOfRows(0), 2);
  // Rows list the newest deal first: deal 2, signed in week 12, comes before deal 1 from week 10.
  auto* newest = dynamic_cast<SignedEndorsementTableViewCell*>(table->cellForRow({0, 0}));
  EXPECT_EQ(newest->titleLabel->text(), "Mystical Mists");
  EXPECT_EQ(newest->subTitleLabel->text(), "Deal Ended");
  auto* oldest = dynamic_cast<SignedEndorsementTableViewCell*>(table->cellForRow({0, 1}));
  EXPECT_EQ(oldest->signedEndorsementLabel->text(), "$52K");
  EXPECT_EQ(oldest->subTitleLabel->text(), "42 Weeks Remaining ");

  ui.tapRow("signedEndorsementTableView", 1);
  EXPECT_EQ(game().selection.selectedEndorsementId, 1);
  EXPECT_EQ(ui.text("headerLabel"), "Denim Dreams");
  EXPECT_EQ(ui.text("industryLabel"), "Fashion Industry");
  EXPECT_EQ(ui.text("dealTitleLabel"), "$52K Deal");
  // Earned so far: weeks 10 to 20 at 500 a week is 5,000, leaving 52,000 − 5,000 = 47,000
  // unrealized.
  EXPECT_EQ(ui.text("earningsLabel"), "$5,000");
  EXPECT_EQ(ui.text("earningsUnrealizedLabel"), "$47,000");
  EXPECT_EQ(ui.text("earningsWeeklyLabel"), "$500");
  EXPECT_EQ(ui.text("weeksRemainingLabel"), "42");
  EXPECT_EQ(ui.text("weeklyEnergyLabel"), "-0");
  EXPECT_EQ(ui.text("exclusiveLabel"), "Yes");

  ui.tap("fireButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "❌ Terminate Deal ❌");
  EXPECT_EQ(
      ui.alert()->message,
      "\nBy terminating this deal you will have to pay back $5,000 for breach of contract.\n\nAre you sure "
      "you want to terminate this endorsement?");
  // Terminating repays the 5,000 earned, so cash goes from 8,000 to 3,000; weeksRemaining −1 marks
  // the deal terminated, where 0 reads as ended.
  ui.answer("Yes");
  EXPECT_EQ(state().totalCashAvailable, 3'000);
  EXPECT_EQ(game().allEndorsements[0].weeksRemaining, -1);
  // With no active deal the weekly figure drops to $0, while the total worth stays the same.
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "You have signed 2 endorsement deals worth $78,000. Each week you earn $0  from active deals after "
      "your manager's 15% cut.");
  oldest = dynamic_cast<SignedEndorsementTableViewCell*>(table->cellForRow({0, 1}));
  EXPECT_EQ(oldest->subTitleLabel->text(), "Deal Terminated");

  ui.tapRow("signedEndorsementTableView", 1);
  // The terminated deal's page shows no earnings or weeks and hides the fire button.
  EXPECT_EQ(ui.text("earningsLabel"), "$0");
  EXPECT_EQ(ui.text("weeksRemainingLabel"), "-");
  EXPECT_TRUE(hidden("fireButton"));

  // The list marks no row: a tapped deal is drawn as it was, under its page and after it.
  const QImage untapped = ui.rowLook("signedEndorsementTableView", 0);
  ui.dismiss();
  ui.tapRow("signedEndorsementTableView", 0);
  EXPECT_EQ(shareOfPixelsChanged(untapped, ui.rowLook("signedEndorsementTableView", 0)), 0);
  ui.dismiss();
  EXPECT_EQ(shareOfPixelsChanged(untapped, ui.rowLook("signedEndorsementTableView", 0)), 0);
}

TEST_F(EndorsementScreensTest, TooLittleCashLeavesTheDealRunning) {
  // One dollar short of the 5,000 repayment.
  state().totalCashAvailable = 4'999;
  game().allEndorsements = {deal(1, 9, "Denim Dreams", 10, 42, 52'000, 500, 2)};
  game().selection.selectedEndorsementId = 1;
  ui.show("SignedEndorsementDetailViewController");
  ui.tap("fireButton");
  ui.answer("Yes");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 Not Enough Cash 💰");
  EXPECT_EQ(ui.alert()->message, "\nYou do not have enough cash to terminate this deal.");
  ui.answer("👍");
  // The refusal leaves both the deal and the cash untouched.
  EXPECT_EQ(game().allEndorsements[0].weeksRemaining, 42);
  EXPECT_EQ(state().totalCashAvailable, 4'999);
}

TEST_F(EndorsementScreensTest, AStaleSelectionLeavesThePageAsLaidOut) {
  game().allEndorsements = {deal(1, 9, "Denim Dreams", 10, 42, 52'000, 500, 2),
                            deal(2, 8, "Gone Brand", 10, 42, 52'000, 500, 2)};
  // Id 7 matches no deal, and id 2's page stays blank too; either way the labels keep their empty
  // layout and the fire button raises no alert.
  for (std::int64_t id : {7, 2}) {
    game().selection.selectedEndorsementId = id;
    ui.show("SignedEndorsementDetailViewController");
    EXPECT_EQ(ui.text("headerLabel"), "") << id;
    EXPECT_EQ(ui.text("earningsLabel"), "") << id;
    ui.tap("fireButton");  // nothing to terminate: only the bounce
    EXPECT_EQ(ui.alert(), nullptr) << id;
  }
  // The tap did not terminate deal 2.
  EXPECT_EQ(game().allEndorsements[1].weeksRemaining, 42);
}

}  // namespace
}  // namespace lumora::testing
