/*
 * Drives the audition tracker and detail screens through UiHarness, on a storyboard holding the
 * audition routes, in the en_US locale at week 50. Each test fills the game's audition and
 * earnings lists, shows a screen by name, then reads outlet text, table rows, console output and
 * segues. The tests cover the tracker tabs with their counters and rows, opening a row's detail
 * and returning to a refreshed tracker, rehearsals that spend or are refused energy, and the
 * promotion and negotiation hand-offs.
 */
#include <gtest/gtest.h>

#include "career/auditions/AuditionTestRecords.hpp"
#include "career/auditions/screens/ActiveAuditionTableViewCell.hpp"
#include "career/auditions/screens/ActiveAuditionViewController.hpp"
#include "career/auditions/screens/AuditionDetailViewController.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class AuditionTrackerScreensTest : public ::testing::Test {
 protected:
  // The locale is fixed so money and percentages format as the expected strings; the destructor
  // sets it back to empty so later tests do not inherit it.
  AuditionTrackerScreensTest() : ui([](Storyboard& board) { registerAuditionRoutes(board); }) {
    setCurrentLocale("en_US");
    game().state.weekNumberForTracking = 50;
  }
  ~AuditionTrackerScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }

  // Weeks 53, 60 and 70 all lie ahead of the current week 50, so an invited role is 3 weeks from
  // its audition; rehearsal 42.7 and performance 61.5 reappear as bar fractions and as the row
  // number 61.
  Audition role(std::int64_t filmId, std::int64_t stage, const std::string& title) {
    Audition a = actorRole(filmId, stage, title);
    a.weekAudition = 53;
    a.weekToWork = 60;
    a.weekReleased = 70;
    a.rehearsalRating = 42.7;
    a.performanceRating = 61.5;
    return a;
  }

  // A finished film, not promoted yet, on the detail screen.
  void showWrappedTitleWith25Energy() {
    // Hype 40 fills the hype bar to 0.4, and 25 energy is exactly the promotion's price, so paying
    // it leaves 0.
    Audition wrapped = role(5, kStageWrapped, "Big Premiere");
    wrapped.hypeRating = 40;
    game().allAuditionList = {wrapped};
    game().selection.selectedAuditionId = 5;
    game().state.totalEnergyAvailable = 25;
    ui.show("AuditionDetailViewController");
  }

  UiHarness ui;
};

TEST_F(AuditionTrackerScreensTest, SubmissionsTabWithRatioCountersAndRows) {
  game().allAuditionList = {role(1, kStageSubmitted, "First"), role(2, kStageClosed, "Second"),
                            role(3, kStageBooked, "Third")};
  game().state.auditionSelection = kSubmissionsTab;
  ui.show("ActiveAuditionViewController");
  // One booking out of three submissions gives the 33.33% ratio; none is invited, so the audition
  // counter is 0.
  EXPECT_EQ(ui.text("headerLabel"), "All Submissions\n33.33% BOOKING RATIO");
  EXPECT_EQ(ui.text("submissionLabel"), "3\nSUBMISSIONS");
  EXPECT_EQ(ui.text("auditionLabel"), "0\nAUDITIONS");
  EXPECT_EQ(ui.text("bookedLabel"), "1\nBOOKINGS");
  EXPECT_EQ(ui.text("releasesLabel"), "0\nRELEASES");

  const std::vector<std::string> rows = outletRows(ui.find("activeAuditionTableView"));
  ASSERT_EQ(rows.size(), 3u);
  // Newest submission first.
  EXPECT_NE(rows[0].find("Third\n61 | Feature Film (Drama) • $5,000"), std::string::npos) << rows[0];
  EXPECT_NE(rows[0].find("Shooting"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("Second\n- | Feature Film (Drama) • $5,000"), std::string::npos) << rows[1];
  EXPECT_NE(rows[1].find("Ghosted"), std::string::npos);
  EXPECT_NE(rows[2].find("Submitted"), std::string::npos);
}

TEST_F(AuditionTrackerScreensTest, EmptyTrackerAndOtherTabs) {
  ui.show("ActiveAuditionViewController");
  // With no submissions the header has no ratio line.
  EXPECT_EQ(ui.text("headerLabel"), "All Submissions");
  EXPECT_EQ(ui.text("submissionLabel"), "0\nSUBMISSIONS");
  EXPECT_TRUE(outletRows(ui.find("activeAuditionTableView")).empty());

  game().allAuditionList = {role(1, kStageInvited, "Audition Me")};
  game().state.auditionSelection = kAuditionsTab;
  ConsoleCapture console;
  ui.show("ActiveAuditionViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Upcoming Auditions");
  auto* table = ui.find<TableView>("activeAuditionTableView");
  ASSERT_EQ(table->numberOfRows(0), 1);
  auto* cell = dynamic_cast<ActiveAuditionTableViewCell*>(table->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(cell, nullptr);
  // 3 is the weeks from week 50 to the audition in week 53, and the bar is the rehearsal rating
  // 42.7 over 100.
  EXPECT_EQ(cell->numberLabel->text(), "3");
  EXPECT_EQ(cell->stageLabel->text(), "Audition");
  EXPECT_EQ(cell->numberSubLabel->text(), "weeks");
  EXPECT_FALSE(cell->progressBar->isHidden());
  EXPECT_DOUBLE_EQ(cell->progressBar->progress(), 0.427);
  EXPECT_FALSE(cell->boostPreviewLabel->isHidden());
  // Showing this tab writes a line for the invited role to the console.
  EXPECT_TRUE(console.contains("audition -- 1 -- Audition Me --- 0"));

  game().state.auditionSelection = kReleasesTab;
  ui.show("ActiveAuditionViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Releases");
}

TEST_F(AuditionTrackerScreensTest, ARowOpensItsDetailAndClosingItRefreshesTheTracker) {
  Audition booked = role(9, kStageBooked, "Night Shift");
  booked.residual = 0.02;
  booked.isUnion = 1;
  booked.budget = 500000;
  // Role 9 is second in the list but first on the bookings tab, so tapping row 0 selects it.
  game().allAuditionList = {role(4, kStageSubmitted, "Other"), booked};
  WeeklyEarnings older;
  older.filmId = 9;
  older.residualsEarned = 12.5;
  older.weekNumberForTracking = 45;
  WeeklyEarnings newer = older;
  newer.residualsEarned = 30;
  newer.weekNumberForTracking = 50;
  // Earnings for film 9 from weeks 45 and 50 become the two residual rows, newest first, dated
  // relative to week 50.
  game().allWeeklyEarnings = {older, newer};
  game().state.totalEnergyAvailable = 10;
  game().state.auditionSelection = kBookingsTab;
  ui.show("ActiveAuditionViewController");

  ui.tapRow("activeAuditionTableView", 0);
  EXPECT_EQ(game().selection.selectedAuditionId, 9);
  ASSERT_NE(ui.top<AuditionDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("headerLabel"), "Night Shift\nSUBMISSIONS");
  // The 0.02 residual shows as 2%, and the 500000 budget as $500K beside the union mark.
  EXPECT_EQ(ui.text("payLabel"), "$5,000 Session, 2% Residual");
  EXPECT_EQ(ui.text("payTitleLabel"), "UNION • $500K BUDGET");
  EXPECT_EQ(ui.text("roleTitleLabel"), "PRINCIPAL ROLE");
  EXPECT_EQ(ui.text("sourceLabel"), "Casting Access");
  EXPECT_EQ(ui.text("descriptionTitleLabel"), "DESCRIPTION");
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "REHEARSE PERFORMANCE");
  EXPECT_EQ(ui.text("rehearseBoostButton"), "4   +0.5");
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "10");
  EXPECT_FALSE(ui.find("negotiateButton")->isVisibleTo(ui.top()));
  EXPECT_TRUE(ui.find("residualTitleLabel")->isVisibleTo(ui.top()));
  const std::vector<std::string> payments = outletRows(ui.find("residualSpecificsTableView"));
  ASSERT_EQ(payments.size(), 2u);
  EXPECT_EQ(payments[0], "2nd Payment | Last week | $30.00");
  EXPECT_EQ(payments[1], "1st Payment | 5 week(s) ago | $12.50");

  // The first rehearsal costs 4 of the 10 energy and lifts performance from 61.5 to 63.0; the next
  // one costs 6.
  ui.tap("rehearseBoostButton");
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "6");
  EXPECT_EQ(ui.text("rehearseBoostButton"), "6   +0.5");
  EXPECT_DOUBLE_EQ(game().allAuditionList[1].performanceRating, 63.0);
  EXPECT_EQ(ui.feedback().hapticImpacts, 1);
  ui.tap("rehearseBoostButton");  // 6 energy buys the second rehearsal
  ui.tap("rehearseBoostButton");  // 0 left: refused
  // The refused tap bounces the energy label once and spends nothing.
  EXPECT_EQ(ui.feedback().bounceCount("totalEnergyAvailableLabel"), 1);
  EXPECT_EQ(game().allAuditionList[1].performanceBoostCount, 2);

  // Closing re-reads the list, so the booked row's bar shows performance after both rehearsals.
  ui.tap("closeButton");
  ASSERT_NE(ui.top<ActiveAuditionViewController>(), nullptr);
  auto* table = ui.find<TableView>("activeAuditionTableView");
  auto* cell = dynamic_cast<ActiveAuditionTableViewCell*>(table->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_DOUBLE_EQ(cell->progressBar->progress(), 0.645);  // the refreshed copy: 61.5 + 2 × 1.5
}

// A title gone since its page loaded (the list saved again elsewhere): the rehearsal is refused,
// gives no result to read, and the page says why and stays.
TEST_F(AuditionTrackerScreensTest, ARehearsalOfATitleGoneSinceThePageLoadedIsRefused) {
  game().allAuditionList = {role(9, kStageBooked, "Night Shift")};
  game().state.totalEnergyAvailable = 10;
  game().selection.selectedAuditionId = 9;
  ui.show("AuditionDetailViewController");
  ASSERT_EQ(ui.text("rehearseBoostButton"), "4   +0.5");
  // Replaces the list after the page has loaded, so the page's title 9 is no longer in it.
  game().allAuditionList = {role(4, kStageSubmitted, "Other")};

  ui.tap("rehearseBoostButton");
  ASSERT_NE(ui.top<AuditionDetailViewController>(), nullptr);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "Rehearse");
  // Neither the energy nor the remaining role's boost count changes.
  EXPECT_EQ(game().state.totalEnergyAvailable, 10);
  EXPECT_EQ(game().allAuditionList[0].performanceBoostCount, 0);
}

TEST_F(AuditionTrackerScreensTest, DetailOfASubmissionShowsTermsOnly) {
  Audition submitted = role(3, kStageSubmitted, "Waiting");
  submitted.typeOfFilm = kTelevisionSeries;
  submitted.seasonNumber = 1;
  submitted.numberOfEpisodesActed = 2;
  submitted.numberOfEpisodesTotal = 9;
  game().allAuditionList = {submitted};
  game().selection.selectedAuditionId = 3;
  ui.show("AuditionDetailViewController");
  auto* screen = ui.top();
  // A role still at the submission stage hides every rehearsal control, and a season's description
  // header names its season and its episodes acted out of the total.
  EXPECT_FALSE(ui.find("rehearseBoostButton")->isVisibleTo(screen));
  EXPECT_FALSE(ui.find("progressBar1")->isVisibleTo(screen));
  EXPECT_FALSE(ui.find("rehearsalTitleLabel")->isVisibleTo(screen));
  EXPECT_EQ(ui.text("descriptionTitleLabel"), "SEASON 1 DESCRIPTION (2/9 EPISODES)");
}

TEST_F(AuditionTrackerScreensTest, PromotionHandsOverToTheTalkShow) {
  // The talk show (a stand-in here).
  ui.storyboard().registerScreen<ViewController>("FilmPromotionViewController");
  showWrappedTitleWith25Energy();
  EXPECT_EQ(ui.text("rehearseBoostButton"), "Promote 25⚡");
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "HYPE");
  EXPECT_EQ(ui.text("payTitleLabel"), "NON UNION •  $0 BUDGET | PAID");
  EXPECT_DOUBLE_EQ(ui.find<ProgressView>("progressBar1")->progress(), 0.4);

  ui.tap("rehearseBoostButton");
  // Promoting spends all 25 energy and records the role's index and film id before the segue to
  // the talk show.
  EXPECT_EQ(game().state.totalEnergyAvailable, 0);
  EXPECT_EQ(game().selection.selectedAuditionIndex, 0);
  EXPECT_EQ(game().selection.promotionFilmId, 5);
  ASSERT_NE(ui.top(), nullptr);
  EXPECT_EQ(ui.top()->className(), "FilmPromotionViewController");
  EXPECT_EQ(ui.segues().back(),
            "AuditionDetailViewController -goToFilmPromotion-> FilmPromotionViewController");
}

TEST_F(AuditionTrackerScreensTest, NegotiationOfALaterSeason) {
  Audition season = role(8, kStageBooked, "Harbour Lights");
  season.typeOfFilm = kTelevisionSeries;
  season.seasonNumber = 2;
  season.weekToWork = 61;
  // The season is second in the list, so negotiating records index 1.
  game().allAuditionList = {role(1, kStageSubmitted, "Other"), season};
  game().selection.selectedAuditionId = 8;
  ui.show("AuditionDetailViewController");
  ASSERT_TRUE(ui.find("negotiateButton")->isVisibleTo(ui.top()));
  ui.tap("negotiateButton");
  EXPECT_EQ(game().selection.selectedAuditionIndex, 1);
  EXPECT_FALSE(ui.find("negotiateButton")->isVisibleTo(ui.top()));
  // No screen is registered for goToRenewalNegotiation on this storyboard, so the console reports
  // its destination absent, while the button is already hidden.
  EXPECT_TRUE(
      ui.console().contains("missing destination RenewalNegotiationViewController for segue "
                            "\"goToRenewalNegotiation\" from AuditionDetailViewController"));
}

}  // namespace
}  // namespace lumora::testing
