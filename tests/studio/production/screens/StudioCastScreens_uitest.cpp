/*
 * Drives the studio cast, location, production detail and marketing plan screens through the UI
 * harness with the casting and database routes registered. addTitle replaces the game's titles and
 * budgets with one film 40 at the given funnel stage, due to work five weeks on and release ten
 * weeks on, and selects it; oneStar sets a single bankable star. Each test follows a tap through
 * segues into the game records: offers waiting until the list closes, location picks charged
 * against the location budget, the filming bonus spending energy, and a marketing plan applied
 * once it balances.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "career/database/screens/DatabaseRoutes.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/TableView.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/LocationCatalogue.hpp"
#include "studio/production/StudioLocationChoice.hpp"
#include "studio/production/screens/CastingRoutes.hpp"
#include "studio/production/screens/ProductionDetailColours.hpp"
#include "studio/production/screens/StudioLocationTableViewCell.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class StudioCastScreensTest : public ::testing::Test {
 protected:
  StudioCastScreensTest()
      : ui([](Storyboard& board) {
          registerCastingRoutes(board);
          registerDatabaseRoutes(board);
        }) {}
  Game& game() { return ui.game(); }

  // Returns the stored title so a caller can set more fields, such as genres; the next call to
  // addTitle replaces it.
  Audition& addTitle(std::int64_t stage, std::int64_t typeOfFilm = 0) {
    Audition title;
    title.filmId = 40;
    title.title = "Blue River";
    title.isPrincipal = 2;
    title.role = "Director";
    title.typeOfFilm = typeOfFilm;
    title.funnelStage = stage;
    title.equityPercentage = 100;
    title.budget = 1'000'000;
    const std::int64_t now = game().state.weekNumberForTracking;
    title.weekToWork = now + 5;
    title.weekReleased = now + 10;
    game().allAuditionList = {title};
    Budget budget;
    budget.filmId = 40;
    budget.cast = 10'800'000;
    budget.marketing = 250'000;
    game().allBudgets = {budget};
    game().selection.selectedStudioFilmId = 40;
    return game().allAuditionList.back();
  }
  // Id 3 is the key the renames map uses in the first test.
  void oneStar(std::int64_t rating) {
    Bankable star;
    star.id = 3;
    star.rating = rating;
    star.lastWeekRating = rating;
    star.name = "Ana Ruiz";
    game().listOfBankableStars = {star};
  }
  UiHarness ui;
};

TEST_F(StudioCastScreensTest, AStarOfferedFromTheListIsStoredWhenTheListCloses) {
  addTitle(1);
  oneStar(90);
  // A rename for the star's id; the stored cast member must carry it.
  game().state.featureArtistNamedChanges[3] = "Ana R.";
  ui.show("CastViewController");
  EXPECT_EQ(ui.text("headerLabel"), "CASTING");
  ui.tapRow("castTableView", 0);
  EXPECT_EQ(ui.segues().back(), "CastViewController -goToCastOffer-> CastOfferViewController");
  // The offer starts at the title's whole 10,800,000 cast budget.
  EXPECT_EQ(ui.text("cashOfferLabel"), "$10,800,000");
  ui.tap("upButton2");
  ui.tap("offerButton");
  EXPECT_TRUE(game().allCastMembers.empty());  // waiting until the list closes
  // The offer sits in the selection's pending list instead.
  ASSERT_EQ(game().selection.pendingCastOffers.size(), 1u);
  ui.tap("closeButton");
  ASSERT_EQ(game().allCastMembers.size(), 1u);
  EXPECT_EQ(game().allCastMembers[0].name, "Ana R.");
  // The stored member carries its chance of accepting, 60 for this star rated 90 after one up
  // step.
  EXPECT_DOUBLE_EQ(game().allCastMembers[0].chanceOfAccepting, 60);
  EXPECT_TRUE(ui.store().hasKey("saveAllCastMembers"));
}

TEST_F(StudioCastScreensTest, TheEditingModeOpensTheNameScreen) {
  addTitle(1);
  oneStar(50);
  ui.show("CastViewController");
  ui.tap("featureOrEditButton");
  EXPECT_EQ(ui.text("featureOrEditButton"), "SAVE CHANGES");
  ui.tapRow("castTableView", 0);
  // In editing mode, a row opens the rename screen and adds no id to the cast selection lists.
  EXPECT_EQ(ui.segues().back(), "CastViewController -goToChangeNameScreen-> ChangeCastNamesViewController");
  EXPECT_EQ(ui.text("titleLabel"), "Edit Ana Ruiz");
  EXPECT_TRUE(game().selection.castSelectionLists.ids.empty());
}

TEST_F(StudioCastScreensTest, ASortDropsThePicksAndRestoresTheBudget) {
  addTitle(1).genres = {"Drama"};
  game().allBudgets[0].location = 50'000'000;
  game().allBudgets[0].locationSpent = 10'000'000;
  ui.show("StudioLocationViewController");
  EXPECT_EQ(ui.text("headerLabel"), "FILM LOCATIONS");
  // The label shows the location budget minus what was spent: 50,000,000 − 10,000,000.
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "LOCATION BUDGET • $40,000,000");
  const FilmLocation first = filmLocationCatalogue(game())[0];
  ui.tapRow("studioLocationTableView", 0);
  ASSERT_EQ(game().selection.studioLocationChoices.size(), 1u);
  EXPECT_NE(ui.text("totalCashAvailableLabel"), "LOCATION BUDGET • $40,000,000");
  // Re-sorting by rating clears the picks and refunds their cost to the label.
  ui.tap("ratingButton");
  EXPECT_TRUE(game().selection.studioLocationChoices.empty());
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "LOCATION BUDGET • $40,000,000");

  ui.tapRow("studioLocationTableView", 0);
  ui.tap("closeButton");
  ASSERT_EQ(game().allStudioLocations.size(), 1u);
  const StudioLocation& stored = game().allStudioLocations[0];
  // The stored rating is row 0's after the sort, and its price joins the earlier spending when the
  // list closes.
  EXPECT_EQ(stored.rating, filmLocationCatalogue(game())[0].exoticRating);
  EXPECT_DOUBLE_EQ(game().allBudgets[0].locationSpent, 10'000'000 + stored.pricePaid);
  EXPECT_GE(stored.rating, first.exoticRating);  // the highest rating comes first
}

// A picked place is marked along its card's edge, its texts as bright as before (never dimmed); a
// place refused for want of money is not chosen and looks as it did, never like a picked one, and
// a tap on it asks again; a second tap on a picked place gives it up and clears its mark.
TEST_F(StudioCastScreensTest, PickedPlacesAreMarkedAndRefusedOnesAreNot) {
  addTitle(1).genres = {"Drama"};
  const std::vector<FilmLocation>& places = filmLocationCatalogue(game());
  // Prices come from the same locationCost bands as the choice rules.
  const auto cost = [&](std::size_t row) { return double(locationCost(places[row].exoticRating)); };
  ASSERT_GT(cost(2), 0);
  // The budget holds exactly the first two prices, so the third pick is refused.
  game().allBudgets[0].location = cost(0) + cost(1);
  ui.show("StudioLocationViewController");
  auto* table = ui.find<TableView>("studioLocationTableView");
  const auto look = [&](int row) { return ui.rowLook("studioLocationTableView", row); };
  // Row images taken before any pick, for the pixel comparisons below.
  const QImage unmarked[] = {look(0), look(1), look(2)};

  ui.tapRow("studioLocationTableView", 0);
  ui.tapRow("studioLocationTableView", 1);
  ui.tapRow("studioLocationTableView", 2);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 Not Enough Cash 💰");
  ui.answer("👍");
  EXPECT_EQ(game().selection.studioLocationChoices.size(), 2u);
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "LOCATION BUDGET • $0");
  for (int row : {0, 1}) {
    const QImage picked = look(row);
    auto* cell = dynamic_cast<StudioLocationTableViewCell*>(table->cellForRow({0, row}));
    ASSERT_NE(cell, nullptr);
    // The card inside its rounded corners, which the mark's own corners pass over.
    const QRect card =
        QRect(cell->mainView->mapTo(cell, QPoint(0, 0)), cell->mainView->size()).adjusted(3, 3, -3, -3);
    // Trimmed by three pixels on each side, the card must match its unmarked image exactly, so the
    // mark changes no pixel inside it.
    EXPECT_EQ(shareOfPixelsChanged(unmarked[row].copy(card), picked.copy(card)), 0)
        << "row " << row << ": its card and texts are drawn as before";
    // A point two pixels in from the left at mid-height lies on the marked edge.
    const QPoint edge(2, picked.height() / 2);
    EXPECT_GE(pixelContrast(unmarked[row].pixel(edge), picked.pixel(edge)), 3.0) << "row " << row << " is marked";
  }
  EXPECT_EQ(shareOfPixelsChanged(unmarked[2], look(2)), 0) << "the refused place is not marked";

  // The refused place is not chosen, so a second tap asks again instead of dropping it.
  ui.tapRow("studioLocationTableView", 2);
  ASSERT_NE(ui.alert(), nullptr) << "a tap on the refused place asks again";
  ui.answer("👍");
  ui.tapRow("studioLocationTableView", 0);
  // Tapping the picked row 0 drops it, and its look returns to the unmarked image while row 1
  // stays marked.
  EXPECT_EQ(game().selection.studioLocationChoices.size(), 1u);
  EXPECT_EQ(shareOfPixelsChanged(unmarked[0], look(0)), 0);
  EXPECT_EQ(shareOfPixelsChanged(unmarked[2], look(2)), 0);
  EXPECT_GT(shareOfPixelsChanged(unmarked[1], look(1)), 0);
}

TEST_F(StudioCastScreensTest, TheFilmingBonusAndTheScores) {
  addTitle(2);
  CastMember m;
  m.filmId = 40;
  m.rating = 68.2;
  m.typeOfResponse = kCastAccepted;
  game().allCastMembers = {m};  // 10 + 68.2 + 1.05^6.82: 79.59
  game().state.totalEnergyAvailable = 20;
  ui.show("StudioProductionDetailViewController");
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "FILMING BONUS");
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "20");
  EXPECT_EQ(ui.text("budgetTitleLabel").substr(ui.text("budgetTitleLabel").size() - 7), " BUDGET");
  // Showing the page records this film as the one being promoted.
  EXPECT_EQ(game().selection.promotionFilmId, 40);
  // 79.59 rounds to 80 in the text, while its whole part of 79 sets the band, drawn in pale
  // yellow.
  EXPECT_EQ(ui.text("castAndCrewLabel"), "80");
  EXPECT_EQ(ui.find<Label>("castAndCrewLabel")->textColor(), toQColor(palette::paleYellowPaletteUI));
  ui.tap("rehearseBoostButton");
  // A filming bonus at stage 2 costs 4 energy and adds 1.5 performance.
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "16");
  EXPECT_DOUBLE_EQ(game().allAuditionList[0].performanceRating, 1.5);
}

TEST_F(StudioCastScreensTest, AWrappedFilmOpensItsPlanAndTheWideReleaseShowsItsScreens) {
  addTitle(3);
  ui.show("StudioProductionDetailViewController");
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "BUZZ");
  ui.tap("rehearseBoostButton");
  EXPECT_EQ(ui.segues().back(),
            "StudioProductionDetailViewController -goToStudioMarketingOptions-> "
            "StudioMarketingDetailViewController");
  // The plan opens on the exclusive release with its default shares.
  EXPECT_EQ(ui.text("releaseOptionLabel"), "Exclusive Release (10%)\n~100 SCREENS");
  EXPECT_EQ(ui.text("totalPercentageLabel"), "100%");
  EXPECT_EQ(ui.text("bonusLabel1"), "+45.00% BOX OFFICE BONUS");
  // Two steps to the right reach the limited release.
  ui.tap("rightButton1");
  ui.tap("rightButton1");
  EXPECT_EQ(ui.text("releaseOptionLabel"), "Limited Release (35%)\n~2,000 SCREENS");
  ui.tap("upButton1");
  // One extra point makes 101%, which the save refuses.
  EXPECT_EQ(ui.text("totalPercentageLabel"), "101%");
  ui.tap("setBudgetButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "📊 Budget Unbalanced 📊");
  ui.answer("👍");
  EXPECT_EQ(game().allAuditionList[0].promoteHypeCount, 0);
  ui.tap("downButton2");
  EXPECT_EQ(ui.text("totalPercentageLabel"), "100%");
  ui.tap("setBudgetButton");
  // Back at 100%, the save applies the plan and counts one promotion.
  EXPECT_EQ(game().allAuditionList[0].promoteHypeCount, 1);
}

TEST_F(StudioCastScreensTest, TheTelevisionPlanPitchesFirst) {
  addTitle(3, 1);
  ui.show("StudioTVMarketingDetailViewController");
  // With no content sale for film 40, the network must be pitched before a budget can be set.
  EXPECT_FALSE(ui.find("pitchNetworkButton")->isHidden());
  EXPECT_TRUE(ui.find("setBudgetButton")->isHidden());
  EXPECT_EQ(ui.text("percentageLabel1"), "45%");
  EXPECT_EQ(ui.text("percentageLabel2"), "25%");
  EXPECT_EQ(ui.text("percentageLabel3"), "15%");
  EXPECT_EQ(ui.text("percentageLabel4"), "5%");
  EXPECT_EQ(ui.text("totalPercentageLabel"), "100%");
  EXPECT_EQ(ui.text("bonusLabel1"), "+45% VIEWER BONUS");

  ContentSale sale;
  sale.filmId = 40;
  game().allContentSales = {sale};
  // Showing the screen again reads the sales anew, so the recorded sale hides the pitch button and
  // shows the save button.
  ui.show("StudioTVMarketingDetailViewController");
  EXPECT_TRUE(ui.find("pitchNetworkButton")->isHidden());
  EXPECT_FALSE(ui.find("setBudgetButton")->isHidden());
}

}  // namespace
}  // namespace lumora::testing
