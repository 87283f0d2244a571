/*
 * Drives the money hub and its screens through a UI harness that registers every game screen.
 * Tests tap outlets, read label text and attributed runs, and inspect the bounce and haptic
 * feedback, the alerts and the console lines each tap leaves. The fixture sets the en_US locale so
 * money and dates format the same on any machine, and resets it afterwards. Tests fill the game
 * state before showing a screen, since a screen reads that state when shown, then check the labels
 * that follow from it.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "money/screens/ExpenseTableViewCell.hpp"
#include "money/screens/MovieSalesTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "state/Game.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

// Class name of the hub; it is also the "from" part of the missing-destination message.
const char* const kMoneyHub = "FinancialViewController";

class MoneyScreensTest : public ::testing::Test {
 protected:
  MoneyScreensTest() : ui(registerGameScreens) { setCurrentLocale("en_US"); }
  ~MoneyScreensTest() override { setCurrentLocale(""); }

  // Clears feedback and console after showing the hub, so the counts checked next come only from
  // the tap that follows.
  void showHub() {
    ui.show(kMoneyHub);
    ui.feedback().clear();
    ui.console().clear();
  }
  // Rebuilds the exact line logged when a segue's destination screen is not registered.
  bool loggedMissing(const std::string& segue, const std::string& destination) {
    return ui.console().contains("missing destination " + destination + " for segue \"" + segue + "\" from " +
                                 kMoneyHub);
  }
  // The reference points into the label's own text, so it must be read before that label changes
  // or its screen closes.
  const AttributedString& runsOf(const std::string& outlet) {
    return ui.find<Label>(outlet)->attributedText();
  }

  UiHarness ui;
};

TEST_F(MoneyScreensTest, EachTileOpensItsScreenOrSaysWhatIsMissing) {
  struct Tile {
    const char* outlet;
    const char* segue;
    const char* opens;  // the screen on top after the tap, or the missing destination
    bool built;
  };
  const Tile tiles[] = {
      {"balanceSheetButton", "goToBalanceSheet", "BalanceSheetViewController", true},
      {"farbesButton", "goToFarbes", "FarbesDetailViewController", true},
      {"energyButton", "goToEnergyBreakdown", "EnergyTransparencyViewController", true},
      {"button1", "goToMovieSales", "MovieSalesViewController", true},
      {"button3", "goToMovieSales", "MovieSalesViewController", true},
      {"button5", "goToBankability", "BankabilityViewController", true},
      {"button2", "goToRecentResiduals", "RecentResidualDetailViewController", true},
      {"button7", "goToRecentRoyalties", "RoyaltyDetailViewController", true},
      {"button8", "goToVault", "MyVaultViewController", true},
      {"achievementButton", "goToAchievements", "AchievementsViewController", true},
  };
  // Each tile starts from a freshly shown hub, so feedback counts never pile up across tiles;
  // SCOPED_TRACE names the tile in any failure.
  for (const Tile& tile : tiles) {
    SCOPED_TRACE(tile.outlet);
    showHub();
    ui.tap(tile.outlet);
    // A working tile bounces once, gives one haptic impact and raises no alert.
    EXPECT_EQ(ui.feedback().bounceCount(tile.outlet), 1);
    EXPECT_EQ(ui.feedback().hapticImpacts, 1);
    EXPECT_EQ(ui.alert(), nullptr);
    // For a registered screen, closeButton must bring the hub back on top before the next tile.
    if (tile.built) {
      EXPECT_EQ(ui.top()->className(), tile.opens);
      ui.tap("closeButton");
      EXPECT_EQ(ui.top()->className(), kMoneyHub);
    } else {
      // Without its destination, the tap leaves the hub on top and only logs the missing screen.
      EXPECT_EQ(ui.top()->className(), kMoneyHub);
      EXPECT_TRUE(loggedMissing(tile.segue, tile.opens));
    }
  }
}

// Both sales tiles use the same segue, so the section they store in the selection is what tells
// the screen which report to show; the header already reflects it when the screen appears.
TEST_F(MoneyScreensTest, TheSalesTilesChooseTheModeBeforeTheSegue) {
  for (const auto& [outlet, section, header] :
       {std::tuple{"button3", 1, "Syndication"}, std::tuple{"button1", 0, "Box Office"}}) {
    showHub();
    ui.tap(outlet);
    EXPECT_EQ(ui.game().selection.movieSalesSection, section);
    EXPECT_EQ(ui.text("headerLabel"), header);
    ui.tap("closeButton");
  }
}

// Each tile checks the game state before it segues: the endorsement tile needs a deal and the
// angel tile needs a signed manager, and a tile with nothing to open shows a notice instead.
TEST_F(MoneyScreensTest, EndorsementsAndAngelInvestmentsFirstCheckWhatThereIs) {
  // An endorsement and no manager: the endorsement tile opens, the angel tile explains.
  ui.game().allEndorsements.push_back(Endorsement{});
  // A stake with no acting role and money invested, so the angel side has something to list once a
  // manager is signed.
  Audition stake;
  stake.didAct = 0;
  stake.equityDollarsInvested = 1e6;
  ui.game().allAuditionList.push_back(stake);
  showHub();
  ui.tap("button6");
  EXPECT_EQ(ui.alert(), nullptr);
  EXPECT_EQ(ui.top()->className(), "SignedEndorsementViewController");
  ui.tap("closeButton");
  // Clears what the endorsement tap left, so the bounce and "default" checks below concern button4
  // alone.
  ui.feedback().clear();
  ui.console().clear();
  ui.tap("button4");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 Manager Needed 💰");
  EXPECT_TRUE(ui.console().contains("default")) << "the notice's action style goes to the log";
  EXPECT_EQ(ui.feedback().bounceCount("button4"), 0);  // no bounce with the notice
  ui.answer("👍");

  // No deal: the endorsement tile bounces and explains; a signed manager opens the list.
  ui.game().allEndorsements.clear();
  // isSigned set to 1 is what lets the angel tile open its list instead of the notice.
  Manager manager;
  manager.isSigned = 1;
  ui.game().allManagers.push_back(manager);
  showHub();
  ui.console().clear();
  ui.tap("button6");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 No Deals 💰");
  EXPECT_TRUE(ui.console().contains("default"));
  EXPECT_EQ(ui.feedback().bounceCount("button6"), 1);
  ui.answer("👍");
  // Unlike the endorsement notice, the angel tile bounces only when it opens its screen.
  ui.tap("button4");
  EXPECT_EQ(ui.alert(), nullptr);
  EXPECT_EQ(ui.feedback().bounceCount("button4"), 1);
  EXPECT_EQ(ui.top()->className(), "AngelInvestmentListViewController");
}

// Cash of 5,000 plus one home bought for 100,000 at index 1.0, while the market index is now 1.2.
TEST_F(MoneyScreensTest, TheBalanceSheetOfAHomeThatGainedValue) {
  ui.state().totalCashAvailable = 5'000.0;
  ui.state().realEstateIndex = 1.2;
  Property home;
  home.pricePaid = 100'000.0;
  home.realEstateIndex = 1.0;
  ui.game().allPropertyList.push_back(home);
  ui.show("BalanceSheetViewController");

  const AttributedString& title = runsOf("propertyTitleLabel");
  ASSERT_EQ(title.runs().size(), 2u);
  EXPECT_EQ(title.runs()[0].text, "Property ");
  // +16.7% is the 20,000 gain over the 120,000 value, shown as a green second run after the word.
  EXPECT_EQ(title.runs()[1].text, "+16.7%");
  EXPECT_EQ(title.runs()[1].attributes.color, palette::gainGreenUI);
  // The home's 100,000 price at index 1.0 scaled to the present 1.2.
  EXPECT_EQ(ui.text("propertyValueLabel"), "$120,000");
  EXPECT_EQ(ui.find<Label>("propertyValueLabel")->textColor(), toQColor(palette::gainGreenUI));
  EXPECT_EQ(runsOf("garageTitleLabel").runs().size(), 1u);  // no vehicle: the word alone
  EXPECT_EQ(ui.text("garageLabel"), "$0");
  EXPECT_EQ(ui.text("lifestyleExpenseLabel"), "$0");
  // The 120,000 property plus 5,000 cash, with no vehicles or lifestyle costs.
  EXPECT_EQ(ui.text("netWorthLabel"), "$125,000");
}

// Showing the screen stores the net worth it displayed, so the rise line appears only on the first
// showing.
TEST_F(MoneyScreensTest, TheRichListShowsTheRiseOnceThenNoChange) {
  ui.state().myName = "Dana Vale";
  ui.state().isMale = false;
  ui.state().saveFameLevel = 72;
  ui.state().weekNumber = 7;
  ui.state().yearNumber = 2025;
  ui.state().totalCashAvailable = 2'500.0;
  ui.show("FarbesDetailViewController");
  EXPECT_EQ(ui.text("nameHeaderLabel"), "Dana Vale");
  EXPECT_EQ(ui.text("subTitleLabel"), "B+ List Actress");
  const AttributedString& worth = runsOf("realTimeNetWorthLabel");
  ASSERT_EQ(worth.runs().size(), 2u);
  EXPECT_EQ(worth.runs()[0].text, "$2.5K");
  EXPECT_EQ(worth.runs()[0].attributes.fontName, kPalatinoBold);
  // The second run is the rise since the last check; nothing was stored before, so the whole $2.5K
  // shows as a rise in the green palette.
  EXPECT_EQ(worth.runs()[1].text, "\n↑ $2.5K");
  EXPECT_EQ(worth.runs()[1].attributes.color, palette::greenPaletteUI);
  // $2,500 is far below the lowest ranked worth of 1.51e9, so the rank line reads Unranked.
  EXPECT_EQ(runsOf("realTimeNetWorthSubLabel").plainText(),
            "Real Time Net Worth\nas of 2/14/2025\nUnranked in the world today");
  // The stored value is what the next showing compares against.
  EXPECT_EQ(ui.store().doubleForKey("netWorthSinceLastChecked"), 2'500.0);
  const std::string stats = runsOf("personalStatsLabel").plainText();
  EXPECT_EQ(stats.rfind("Age \t18\n\nSource of Wealth \tMovies", 0), 0u) << stats;
  EXPECT_NE(stats.find("\n\nResidence \t United States"), std::string::npos) << stats;
  ui.tap("closeButton");

  // The worth equals the stored value, so only the amount run remains.
  ui.show("FarbesDetailViewController");
  EXPECT_EQ(runsOf("realTimeNetWorthLabel").runs().size(), 1u);
}

// A box-office report for one feature film released in week 20, read at tracking week 30.
TEST_F(MoneyScreensTest, TheSalesReportRows) {
  ui.state().weekNumberForTracking = 30;
  Film film;
  film.filmId = 4;
  film.title = "Night Shift";
  film.typeOfFilm = kFeatureFilm;
  film.weekReleased = 20;
  film.yearReleased = 2025;
  film.budget = 1'000'000.0;
  film.genres = {"Thriller"};
  ui.game().allFilmList.push_back(film);
  BoxOffice gross;
  gross.filmId = 4;
  gross.openingWeekend = 150'000.0;
  gross.totalGross = 800'000.0;
  ui.game().allBoxOfficeList.push_back(gross);
  ui.game().selection.movieSalesSection = 0;
  ui.show("MovieSalesViewController");
  EXPECT_EQ(ui.text("columnTitleLabel1"), "OPENING WEEKEND");
  auto* table = ui.find<TableView>("movieSalesTableView");
  auto* cell = dynamic_cast<MovieSalesTableViewCell*>(table->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->titleLabel->attributedText().plainText(), "NIGHT SHIFT");
  const AttributedString& description = cell->descriptionLabel->attributedText();
  ASSERT_EQ(description.runs().size(), 3u);
  EXPECT_EQ(description.runs()[0].text, "2025 | Thriller\nBudget: $1M");
  // -20.00% is the 800,000 total gross against the 1,000,000 budget, shown in pink as a loss.
  EXPECT_EQ(description.runs()[1].text, " -20.00%");
  EXPECT_EQ(description.runs()[1].attributes.color, palette::pinkPaletteUI);
  // Section 0 fills the columns with the opening weekend and the total gross in short form.
  EXPECT_EQ(cell->columnLabel1->text(), "$150K");
  EXPECT_EQ(cell->columnLabel2->text(), "$800K");
}

TEST_F(MoneyScreensTest, TheExpenseListGroupsAndTotals) {
  // The basic-needs item plus two items of the same kind, costing 25 and 50 a week.
  ui.game().allWeeklyLineItems = {basicNeedsLineItem(2025),
                                  WeeklyLineItem{2, "Sedan", 25.0, 2025, true, 7, 0},
                                  WeeklyLineItem{2, "Coupe", 50.0, 2025, true, 8, 0}};
  ui.show("ExpenseViewController");
  // The $125 total holds the 75 of the two paired items, which leaves 50 from the basic-needs
  // item.
  EXPECT_EQ(ui.text("subtitleLabel"), "Weekly Expenses: $125");
  auto* table = ui.find<TableView>("expenseTableView");
  auto* first = dynamic_cast<ExpenseTableViewCell*>(table->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(first, nullptr);
  // The two items of one kind are folded into a single INSURANCE row of $75, priced in pink as a
  // cost.
  EXPECT_EQ(first->titleLabel->text(), "INSURANCE");
  EXPECT_EQ(first->priceLabel->text(), "$75");
  EXPECT_EQ(first->priceLabel->textColor(), toQColor(palette::pinkPaletteUI));
}

}  // namespace
}  // namespace lumora::testing
