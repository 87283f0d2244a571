/*
 * UI tests drive three studio finance screens through a harness that builds them from the game
 * storyboard: the network bidding auction, the studio overview with its per-title snapshot, and
 * the syndication list with its detail. Each test fills the game's lists with records, shows or
 * presents a screen, then reads outlet text, colours and table rows, advancing the harness clock
 * where timers run. The fixture fixes the locale to en_US so money strings compare exactly, and
 * sets the tracking week to 100, which the release weeks in the records are set against.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameStoryboard.hpp"
#include "money/MoneyText.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "state/Game.hpp"
#include "studio/finance/NetworkBidding.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

// Builds a first-season television series audition at funnel stage 3 with a 1,000,000 budget and
// full equity; only the id, rating and release week vary between tests.
Audition studioSeries(std::int64_t filmId, double rating, std::int64_t released) {
  Audition title;
  title.filmId = filmId;
  title.typeOfFilm = kTelevisionSeries;
  title.isPrincipal = 2;
  title.role = "Director";
  title.title = "Harbour";
  title.directorName = "Ava Stone";
  title.seasonNumber = 1;
  title.funnelStage = 3;
  title.weekReleased = released;
  title.budget = 1'000'000.0;
  title.performanceRating = rating;
  title.equityPercentage = 100.0;
  return title;
}

class StudioFinanceScreensTest : public ::testing::Test {
 protected:
  // The locale is set before any screen formats a figure, since strings such as "$1,000,000" and
  // "6,000,000" depend on it.
  StudioFinanceScreensTest() : ui(registerGameScreens) {
    setCurrentLocale("en_US");
    ui.state().weekNumberForTracking = 100;
  }
  // Clears the locale again so a later test does not inherit en_US.
  ~StudioFinanceScreensTest() override { setCurrentLocale(""); }

  bool hidden(const std::string& outlet) { return ui.find(outlet)->isHidden(); }

  // Owns the screens, the game state and the clock that advance() moves.
  UiHarness ui;
};

// Rating 10 with release week 110 against the current week 100; the expected timeline is first bid
// at 1.5 s, feed label hidden by 2.5 s, and the auction ending at 7.5 s.
TEST_F(StudioFinanceScreensTest, ALowRatedSeriesAuctionEndsAfterSevenAndAHalfSecondsAndSells) {
  ui.game().allAuditionList.push_back(studioSeries(7, 10.0, 110));
  ui.game().selection.selectedStudioFilmId = 7;
  // Shown over another screen, as the television plan shows it.
  ui.show("FinancialViewController");
  ui.window().runAction(
      [&] { ui.top()->present(ui.storyboard().instantiate("NetworkBiddingViewController", &ui.game())); });
  ui.settle();
  ASSERT_EQ(ui.top()->className(), "NetworkBiddingViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Harbour (10)");
  EXPECT_TRUE(hidden("closeButton"));
  EXPECT_TRUE(hidden("saveButton"));
  EXPECT_TRUE(hidden("topBidderLabel"));
  // Before the first bid: the opening line, not an empty box.
  const auto* opening = ui.game().selection.shown.find<NetworkAuction>();
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(ui.text("highestBidLabel"), "OPENING BID");
  EXPECT_EQ(ui.text("biddingPriceLabel"), fullMoneyText(opening->latestBid));
  EXPECT_EQ(ui.text("interestLabel"), "WAITING FOR THE FIRST BID");

  ui.advance(1.5);
  EXPECT_EQ(ui.text("biddingFeedLabel"), "NEW BID");
  EXPECT_FALSE(hidden("biddingFeedLabel"));
  EXPECT_EQ(ui.text("interestLabel"), "1 BIDDERS, 1 BIDS");
  EXPECT_EQ(ui.text("highestBidLabel"), "HIGHEST BID");
  ui.advance(1.0);
  EXPECT_TRUE(hidden("biddingFeedLabel"));  // faded until the next step
  EXPECT_EQ(ui.find<TableView>("biddingTableView")->numberOfRows(0), 1);
  const auto* auction = ui.game().selection.shown.find<NetworkAuction>();
  ASSERT_NE(auction, nullptr);
  // The bid seen at 2.5 s is the one the sale must record, so the test relies on no further bid
  // arriving before the end.
  const double bid = auction->latestBid;
  EXPECT_EQ(ui.text("biddingPriceLabel"), fullMoneyText(bid));

  ui.advance(4.9);  // t = 7.4
  // At 7.4 s the auction is still running, so 0.1 s more is the exact end boundary.
  EXPECT_TRUE(hidden("saveButton"));
  ui.advance(0.1);
  EXPECT_EQ(ui.text("biddingFeedLabel"), "END");
  EXPECT_FALSE(hidden("biddingFeedLabel"));
  EXPECT_FALSE(hidden("saveButton"));
  EXPECT_TRUE(hidden("closeButton"));

  const double cash = ui.state().totalCashAvailable;
  // Saving records one sale at the final bid, credits that sum to cash and dismisses back to the
  // screen underneath.
  ui.tap("saveButton");
  ASSERT_EQ(ui.game().allContentSales.size(), 1u);
  EXPECT_DOUBLE_EQ(ui.game().allContentSales[0].purchasePrice, bid);
  EXPECT_DOUBLE_EQ(ui.state().totalCashAvailable, cash + bid);
  EXPECT_EQ(ui.top()->className(), "FinancialViewController");
  ui.advance(10.0);  // the screen's timers went with it
  EXPECT_EQ(ui.game().allContentSales.size(), 1u);
}

// Two titles by the player, with one sale of film 7 at exactly its budget, so the snapshot's
// profit figures all come out zero.
TEST_F(StudioFinanceScreensTest, TheOverviewOpensTheSnapshotOfTheTappedTitle) {
  ui.state().myName = "Ava Stone";
  ui.state().myStudioName = "Lantern";
  ui.game().allAuditionList = {studioSeries(7, 50.0, 90), studioSeries(8, 50.0, 95)};
  Film film;
  film.filmId = 7;
  film.typeOfFilm = kTelevisionSeries;
  film.isPrincipal = 2;
  film.title = "Harbour";
  film.seasonNumber = 1;
  film.budget = 1'000'000.0;
  film.equityPercentage = 100.0;
  ui.game().allFilmList = {film};
  ContentSale sale;
  sale.filmId = 7;
  sale.purchasePrice = 1'000'000.0;  // exactly the budget: no profit
  ui.game().allContentSales = {sale};

  ui.show("MovieStudioFinancialViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Lantern 🎬");
  // The expected text has two spaces after "returned" with no figure between them, as the screen
  // currently produces for a zero return.
  EXPECT_EQ(ui.text("descriptionLabel"),
            "Ava Stone has directed, produced, and released 2 films through their studio Lantern.\n"
            "\nYour best investment returned  (Harbour)");
  ASSERT_EQ(ui.find<TableView>("myStudioFinancialTableView")->numberOfRows(0), 2);
  // The test expects row 1 of the two to be film 7, and tapping it stores that id as the selected
  // content before the snapshot opens.
  ui.tapRow("myStudioFinancialTableView", 1);
  ASSERT_NE(ui.top(), nullptr);
  EXPECT_EQ(ui.top()->className(), "MovieStudioFinancialSnapshotViewController");
  EXPECT_EQ(ui.game().selection.selectedStudioContentFilmId, 7);
  EXPECT_EQ(ui.text("headerLabel"), "Harbour S1");
  EXPECT_EQ(ui.text("earningsLabel1"), "$1,000,000");
  EXPECT_EQ(ui.text("earningsLabel3"), "$0");
  EXPECT_EQ(ui.text("earningsLabel7"), "$0");
  // No profit keeps the figure's own colour; a return of 0 % reads green.
  EXPECT_EQ(ui.find<Label>("earningsLabel3")->textColor(), toQColor(palette::whiteUI));
  EXPECT_EQ(ui.text("returnTitleLabel"), " 0% TOTAL RETURN");
  EXPECT_EQ(ui.find<Label>("returnTitleLabel")->attributedText().runs().front().attributes.color,
            palette::greenPaletteUI);
}

// A feature film whose popularity rose from 40.5 to 42.25, with two open network offers.
TEST_F(StudioFinanceScreensTest, TheSyndicationListOpensTheDetailOfTheTappedTitle) {
  Film film;
  film.filmId = 5;
  film.typeOfFilm = kFeatureFilm;
  film.title = "Old Light";
  film.weekReleased = 50;
  film.yearReleased = 2026;
  film.currentPopularity = 42.25;
  film.lastWeekPopularity = 40.5;
  film.directorName = "Ava Stone";
  ui.game().allFilmList = {film};
  Syndication deal;
  deal.filmId = 5;
  deal.filmName = "Old Light";
  deal.networkNames = {"Tulu", "Metflix"};
  deal.networkOffers = {2'000'000, 1'000'000};
  deal.networkYears = {2, 1};
  deal.networkImages = {"tulu.png", "metflix.png"};
  deal.networkIndexWon = -1;
  ui.game().allSyndication = {deal};

  ui.show("SyndicationViewController");
  ASSERT_EQ(ui.find<TableView>("syndicationTableView")->numberOfRows(0), 1);
  ui.tapRow("syndicationTableView", 0);
  ASSERT_NE(ui.top(), nullptr);
  EXPECT_EQ(ui.top()->className(), "SyndicationDetailViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Old Light");
  EXPECT_EQ(ui.text("offerTitleLabel"), "OFFERS");
  // The change is found by its run text because the description is styled text; 42.25 minus 40.5
  // gives "+1.75%", drawn in green for a rise.
  const auto& runs = ui.find<Label>("descriptionLabel")->attributedText().runs();
  const auto change =
      std::find_if(runs.begin(), runs.end(), [](const TextRun& run) { return run.text == "+1.75%"; });
  ASSERT_NE(change, runs.end());
  EXPECT_EQ(change->attributes.color, palette::greenPaletteUI);
  // One table row per offering network, two here.
  EXPECT_EQ(ui.find<TableView>("syndicationOfferTableView")->numberOfRows(0), 2);
}

}  // namespace
}  // namespace lumora::testing
