/*
 * Drives the production screens through the UI harness with the production routes registered: the
 * studio budget screen, raising capital, and the casting screen with its allocation ring, cast and
 * location tables and the start of filming. Each test starts from one selected studio title with a
 * screenplay budget, 20,000,000 cash and 60 energy. It shows a screen by name, then taps, types
 * and answers alerts while checking labels, segues, pixels and the game records the screens write.
 */
#include <gtest/gtest.h>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/TableView.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/Casting.hpp"
#include "studio/production/screens/CastOfferTableViewCell.hpp"
#include "studio/production/screens/CircularProgressView.hpp"
#include "studio/production/screens/MovieStudioCastingViewController.hpp"
#include "studio/production/screens/ProductionRoutes.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

constexpr std::int64_t kFilmId = 40;

class ProductionScreensTest : public ::testing::Test {
 protected:
  // The harness builds its storyboard from the route registration given here, and the game it owns
  // is filled in after the harness exists.
  ProductionScreensTest() : ui([](Storyboard& board) { registerProductionRoutes(board); }) {
    Audition title;
    title.filmId = kFilmId;
    title.isPrincipal = 2;
    title.title = "Glass Harbour";
    title.description = "A lighthouse keeper finds a city under the ice.";
    title.equityPercentage = 100.0;
    game().allAuditionList.push_back(title);
    Budget budget;
    budget.filmId = kFilmId;
    budget.screenplay = 250'000.0;
    game().allBudgets.push_back(budget);
    game().selection.selectedStudioFilmId = kFilmId;
    game().state.totalCashAvailable = 20'000'000.0;
    game().state.totalEnergyAvailable = 60;
  }

  Game& game() { return ui.game(); }
  static CastMember leoPark() {
    CastMember offer;
    offer.filmId = kFilmId;
    offer.castId = 7;
    offer.name = "Leo Park";
    offer.rating = 82;
    offer.cashOffer = 100'000.0;
    return offer;
  }
  bool hidden(const char* outlet) { return ui.find(outlet)->isHidden(); }
  CircularProgressView* ring() { return ui.find<CircularProgressView>("circularProgress"); }

  UiHarness ui;
};

TEST_F(ProductionScreensTest, TheBudgetIsTypedSplitAndSaved) {
  ui.show("MovieStudioDetailViewController");
  EXPECT_EQ(ui.text("totalBudgetTitleLabel"), "Total Budget (100%)");
  EXPECT_EQ(ui.text("budgetTitleLabel1"), "Principal Cast (50%)");
  EXPECT_TRUE(hidden("raiseCapitalButton"));
  ui.tap("upButton2");
  // Raising share 2 bounces the total label once and shows 20% on that share's title.
  EXPECT_EQ(ui.feedback().bounceCount("totalBudgetTitleLabel"), 1);
  EXPECT_EQ(ui.text("budgetTitleLabel2"), "Distribution & Marketing (20%)");

  // Typing the total splits it by the shares: the principal cast's 50% of 4,000,000 is 2,000,000,
  // and a nonzero budget reveals the raise capital button.
  ui.type("budgetTextField", "4000000");
  EXPECT_EQ(ui.text("totalBudgetLabel"), "$4,000,000");
  EXPECT_EQ(ui.text("budgetLabel1"), "$2,000,000");
  EXPECT_FALSE(hidden("raiseCapitalButton"));
  // 40,000,000 is more than the 20,000,000 cash, so an alert refuses it and the capital button
  // hides again.
  ui.type("budgetTextField", "40000000");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 Not Enough Capital 💰");
  ui.answer("👍");
  EXPECT_TRUE(hidden("raiseCapitalButton"));
  // One alert for the refused entry: the last budget accepted stays, and the save takes it.
  EXPECT_EQ(ui.text("totalBudgetLabel"), "$4,000,000");

  // One point down on share 4 and one point up on share 3 keep the total at 100%, so the save goes
  // through.
  ui.tap("downButton4");
  ui.tap("upButton3");
  EXPECT_EQ(ui.text("totalBudgetTitleLabel"), "Total Budget (100%)");
  ui.tap("setBudgetButton");
  EXPECT_EQ(ui.alert(), nullptr);
  EXPECT_EQ(game().allAuditionList[0].funnelStage, 1);
  // Editing gets 16% of the 4,000,000, its 15% plus the point the taps moved, and the budget's
  // cost leaves 16,000,000 cash.
  EXPECT_EQ(game().allBudgets[0].editing, 4'000'000.0 * (0.15 + 0.01));
  EXPECT_EQ(game().state.totalCashAvailable, 16'000'000.0);
}

TEST_F(ProductionScreensTest, InvestorsRaisedOnTheirScreenShowOnTheBudget) {
  ui.show("MovieStudioDetailViewController");
  ui.type("budgetTextField", "2000000");
  ui.tap("raiseCapitalButton");
  ASSERT_EQ(ui.top()->className(), "RaiseCapitalForStudioViewController");
  // For a 2,000,000 budget, the raise screen starts at a 15% chance and a $20,000 investment that
  // costs 25 energy.
  EXPECT_EQ(ui.text("percentageLabel"), "15% Chance");
  EXPECT_EQ(ui.text("investmentTitleLabel"), "$20,000 INVESTMENT");
  EXPECT_EQ(ui.find<Button>("offerButton")->visibleText(), "RAISE 25⚡");
  // One more point of equity lowers the chance to 13%.
  ui.tap("upButton");
  EXPECT_EQ(ui.text("equityAmountLabel"), "2%");
  EXPECT_EQ(ui.text("percentageLabel"), "13% Chance");
  // A scripted draw of 0 makes the deal succeed.
  ui.random().ints({0});
  ui.tap("offerButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰🤝 Deal 🤝💰");
  ui.answer("👍");
  EXPECT_TRUE(hidden("offerButton"));
  ui.dismiss();
  // After the raise screen is dismissed, the budget screen shows $40K raised for 2% and hides its
  // raise button.
  EXPECT_EQ(ui.text("capitalRaisedLabel"), "$40K for 2%");
  EXPECT_TRUE(hidden("raiseCapitalButton"));
}

TEST_F(ProductionScreensTest, TheRingAnimatesTheAllocationFromEmptyEachTime) {
  // With 100,000 spent against cast and location budgets of 300,000 and 100,000, the ring opens at
  // 25%.
  Budget& budget = game().allBudgets[0];
  budget.cast = 300'000.0;
  budget.location = 100'000.0;
  budget.castSpent = 100'000.0;
  CastMember offer = leoPark();
  offer.revisedCashOffer = 100'000.0;
  offer.typeOfResponse = kCastCounterOffer;
  game().allCastMembers.push_back(offer);

  ui.show("MovieStudioCastingViewController");
  EXPECT_EQ(ui.text("titleLabel"), "Glass Harbour");
  EXPECT_EQ(ui.text("circularLabel"), "25%\nALLOCATION");
  EXPECT_EQ(ring()->animationEndValue(), 0.25);
  // The ring animates toward its end value and reaches it after about a second.
  EXPECT_LT(ring()->shownValue(), 0.25);
  ui.advance(1.1);
  EXPECT_EQ(ring()->shownValue(), 0.25);
  auto* table = ui.find<TableView>("castOfferTableView");
  auto* cell = dynamic_cast<CastOfferTableViewCell*>(table->cellForRow({0, 0}));
  // A counter offer's cell is labelled revised.
  EXPECT_EQ(cell->mailTitleLabel->text(), "revised");

  ui.tapRow("castOfferTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "✉️ Revised Offer ✉️");
  ui.answer("Accept");
  // Accepting the revised offer raises the allocation to 50%.
  EXPECT_EQ(ui.text("circularLabel"), "50%\nALLOCATION");
  EXPECT_EQ(ring()->animationEndValue(), 0.5);
  EXPECT_EQ(ring()->shownValue(), 0.0);  // from an empty ring again
  // A look at the screen sees the ring at rest, however soon it is taken.
  ui.screenshot();
  EXPECT_EQ(ring()->shownValue(), 0.5);
  ui.advance(1.1);
  EXPECT_EQ(ring()->shownValue(), 0.5);
}

TEST_F(ProductionScreensTest, ThePlayerActsAndStartsFilming) {
  game().state.myName = "Ada Vale";
  ui.show("MovieStudioCastingViewController");
  EXPECT_EQ(ui.text("circularLabel"), "0%\nALLOCATION");
  EXPECT_EQ(ui.find<SegmentedControl>("actSegmentController")->selectedSegmentIndex(), 0);
  // Choosing to act adds the player as the only cast member, under kPlayerCastId.
  ui.select("actSegmentController", 1);
  ASSERT_EQ(game().allCastMembers.size(), 1u);
  EXPECT_EQ(game().allCastMembers[0].castId, kPlayerCastId);
  EXPECT_EQ(ui.find<TableView>("castOfferTableView")->numberOfRows(0), 1);

  ui.expectFailures(true);  // the cast list is built elsewhere: the segue names it only
  ui.tap("castButton");
  ui.expectFailures(false);
  EXPECT_EQ(ui.top()->className(), "MovieStudioCastingViewController");

  ui.tap("startFilmingButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎥 Start Filming? 🎥");
  // Declining leaves the funnel stage at 0; accepting moves it to 2 and records that the player
  // acts.
  ui.answer("No");
  EXPECT_EQ(game().allAuditionList[0].funnelStage, 0);
  ui.tap("startFilmingButton");
  ui.answer("Yes");
  EXPECT_EQ(game().allAuditionList[0].funnelStage, 2);
  EXPECT_EQ(game().allAuditionList[0].didAct, 1);
}

// The principal cast and the locations are dark cards on the dark page: the gaps between the cards
// and their rounded corners show the page, not a white table behind them.
TEST_F(ProductionScreensTest, TheCastAndLocationCardsStandOnThePageWithoutSeams) {
  game().allCastMembers = {leoPark(), leoPark()};
  StudioLocation place;
  place.filmId = kFilmId;
  place.locationId = 1;
  place.rating = 60;
  game().allStudioLocations = {place, place};
  ui.show("MovieStudioCastingViewController");
  // Each sampled pixel of a table's viewport must be close to the charcoal page colour: the top
  // edge, the gap above the second row, the bottom edge, and just inside the second card's left
  // corner.
  const QRgb page = toQColor(palette::charcoal).rgb();
  for (const char* name : {"castOfferTableView", "castLocationTableView"}) {
    SCOPED_TRACE(name);
    auto* table = ui.find<TableView>(name);
    ASSERT_EQ(table->numberOfRows(0), 2);
    const QImage picture = table->viewport()->grab().toImage();
    const QRect second = table->cellForRow({0, 1})->geometry();
    for (const QPoint at : {QPoint(picture.width() / 2, 0), QPoint(picture.width() / 2, second.top()),
                            QPoint(picture.width() / 2, picture.height() - 1), QPoint(1, second.top() + 4)})
      EXPECT_LT(pixelContrast(picture.pixel(at), page), 1.1) << "at " << at.x() << "," << at.y();
  }
}

// Offers a cast list left pending were never stored: the casting screen drops them as it loads,
// so they no longer take the next list's budget or its four places.
TEST_F(ProductionScreensTest, OffersACastListLeftPendingAreDroppedWhenTheCastingScreenLoads) {
  CastMember pending;
  pending.filmId = kFilmId;
  pending.castId = 3;
  pending.cashOffer = 400'000.0;
  game().selection.pendingCastOffers = {pending, pending};
  ui.show("MovieStudioCastingViewController");
  // The pending offers are cleared rather than stored, so the cast table is empty.
  EXPECT_TRUE(game().selection.pendingCastOffers.empty());
  EXPECT_TRUE(game().allCastMembers.empty());
  EXPECT_EQ(ui.find<TableView>("castOfferTableView")->numberOfRows(0), 0);
}

}  // namespace
}  // namespace lumora::testing
