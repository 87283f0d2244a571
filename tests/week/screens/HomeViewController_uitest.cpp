/*
 * Tests the home screen on a small storyboard of its own, where SummaryProbe stands in for the
 * weekly summary and records the week and year it sees. launch loads the save if asked, builds the
 * window and shows the home screen. endTheWeek taps end week, checks that the summary came up and
 * dismisses it. The tests cover a first launch, loading and rolling a stored week 53, rolling the
 * year after week 52, the week-24 leaderboard reports, and a run from a casting submission to the
 * film's royalty payout.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Console.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "state/SavedGame.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"
#include "week/screens/HomeViewController.hpp"

namespace lumora {
namespace {

using testing::castingBoardSubmission;
using testing::TestGame;

// Stands in for the weekly summary: notes the week and year it sees when its view loads.
class SummaryProbe : public ViewController {
 public:
  // Holds references: the game, and the fixture's summarySaw vector, which is declared before the
  // window and so outlives it.
  SummaryProbe(Game& game, std::vector<std::string>& seen) : game_(game), seen_(seen) {}
  void viewDidLoad() override {
    seen_.push_back("Week " + std::to_string(game_.state.weekNumber) + ", " +
                    std::to_string(game_.state.yearNumber));
  }

 private:
  Game& game_;
  std::vector<std::string>& seen_;
};

// The home screen over a game of its own, in an offscreen phone window.
class HomeScreenTest : public ::testing::Test {
 protected:
  HomeScreenTest() : services(*t.store) {
    board.registerScreen<HomeViewController>("HomeViewController");
    board.registerSegue("HomeViewController", "goToWeeklySummary", "WeeklySummaryViewController");
    // The factory is handed the game, so the probe reads the same state the home screen uses.
    board.registerScreen("WeeklySummaryViewController", Storyboard::GameFactory([this](Game& game) {
                           return std::unique_ptr<ViewController>(new SummaryProbe(game, summarySaw));
                         }));
    board.setFailureHandler([](const std::string& message) { ADD_FAILURE() << "storyboard: " << message; });
  }
  ~HomeScreenTest() override {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The app session's launch: the save is loaded, then the first screen is made.
  HomeViewController* launch(bool loadSave = true) {
    // launch(false) skips loading, so the screen shows whatever is in memory.
    if (loadSave) loadSavedGame(t.game);
    window = std::make_unique<PhoneWindow>(
        board, PlatformContext{&t.game, t.store.get(), &t.clock, &t.notifications, &services});
    window->show();
    driver = std::make_unique<ScreenDriver>(*window);
    EXPECT_EQ(driver->show("HomeViewController"), "");
    // dynamic_cast yields nullptr if the root screen is some other class, so tests assert on the
    // result.
    return dynamic_cast<HomeViewController*>(window->rootScreen());
  }
  // Reads from the root screen, so home labels can be checked even while another screen is on top.
  std::string text(const char* outlet) const { return outletText(findOutlet(*window->rootScreen(), outlet)); }
  // The player ends the week, then closes the summary.
  void endTheWeek() {
    ASSERT_EQ(driver->tap("endWeekButton"), "");
    EXPECT_EQ(window->topScreen()->className(), "WeeklySummaryViewController");
    ASSERT_EQ(driver->dismiss(), "");
  }

  TestGame t;
  Services services;
  Storyboard board;
  std::vector<std::string> summarySaw;
  std::unique_ptr<PhoneWindow> window;
  std::unique_ptr<ScreenDriver> driver;
  ConsoleCapture console;
};

TEST_F(HomeScreenTest, AFirstLaunchShowsWeekOneFullEnergyAndNoCash) {
  HomeViewController* home = launch();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(text("dateLabel"), "Week 1, 2025");
  EXPECT_EQ(text("totalEnergyAvailableLabel"), "100 | 100");
  EXPECT_EQ(text("totalCashAvailableLabel"), "$0");
  EXPECT_TRUE(home->gcEnabled);
  EXPECT_EQ(home->gcDefaultLeaderBoard, "HIGHESTNET");
  EXPECT_EQ(home->ageRatingsMovie, (std::vector<std::string>{"PG", "PG-13", "R"}));
  EXPECT_EQ(home->ageRatingsTV, (std::vector<std::string>{"TV-PG", "TV-14", "TV-MA"}));
}

TEST_F(HomeScreenTest, ALaunchShowsTheSavedStateAndRollsAStoredWeek53) {
  // A stored week 53 of 2027 loads as week 1 of 2028, and the rolled week is written back to the
  // store.
  t.store->setInteger(53, "weekNumber");
  t.store->setInteger(2027, "yearNumber");
  t.store->setInteger(44, "ageCount");
  t.store->setDouble(98'765.4, "totalCashAvailable");
  t.store->setInteger(24, "weekNumberForTracking");
  launch();
  EXPECT_EQ(text("dateLabel"), "Week 1, 2028");
  EXPECT_EQ(text("totalCashAvailableLabel"), "$98,765");
  EXPECT_EQ(t.state().totalEnergyMax, 98);
  EXPECT_EQ(t.store->integerForKey("weekNumber"), 1);
  EXPECT_TRUE(services.leaderboards.reports().empty()) << "no report at load";
}

TEST_F(HomeScreenTest, TheScreenShowsTheGameInMemoryAndDoesNotReadTheSaveAgain) {
  t.store->setInteger(9, "weekNumber");
  t.store->setDouble(98'765.4, "totalCashAvailable");
  launch(false);
  EXPECT_EQ(text("dateLabel"), "Week 1, 2025");
  EXPECT_EQ(text("totalCashAvailableLabel"), "$0");
}

TEST_F(HomeScreenTest, EndingWeek52ShowsTheSummaryWeek53ThenRollsTheYear) {
  t.store->setInteger(52, "weekNumber");
  t.store->setInteger(30, "ageCount");
  launch();
  endTheWeek();
  // The summary still sees week 53; the year rolls only after it is dismissed.
  EXPECT_EQ(summarySaw, std::vector<std::string>{"Week 53, 2025"});
  EXPECT_EQ(text("dateLabel"), "Week 1, 2026");
  // The energy text is written before the roll-over, so the lower maximum shows from the
  // next redraw on.
  EXPECT_EQ(text("totalEnergyAvailableLabel"), "100 | 100");
  t.notifications.post("mainNotification");
  EXPECT_EQ(text("totalEnergyAvailableLabel"), "100 | 99");
  EXPECT_EQ(text("dateLabel"), "Week 1, 2026");
  // The roll adds one year of age and stores age, year, week and an energy maximum lowered from
  // 100 to 99.
  EXPECT_EQ(t.state().ageCount, 31);
  EXPECT_EQ(t.store->integerForKey("ageCount"), 31);
  EXPECT_EQ(t.store->integerForKey("yearNumber"), 2026);
  EXPECT_EQ(t.store->integerForKey("weekNumber"), 1);
  EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), 99);
  EXPECT_EQ(window->feedback().bounceCount("endWeekButton"), 1);
  EXPECT_EQ(window->feedback().hapticImpacts, 1);
}

// Starts at week 23, so ending that week reaches week 24, when the reports are made.
TEST_F(HomeScreenTest, Week24ReportsTheThreeScoresOnce) {
  t.store->setInteger(23, "weekNumber");
  t.store->setDouble(2.57, "mostReturnPerDollar");
  t.store->setDouble(64.2, "mostBankableStar");
  launch();
  endTheWeek();
  using Report = std::pair<std::string, std::int64_t>;
  // 64.2 is reported as 64, 2.57 as 257 (times 100), and a net of 0 as 0.
  const std::vector<Report> expected = {{"HIGHESTNET", 0}, {"MOSTBANKABLE", 64}, {"BESTRETURNMULTIPLE", 257}};
  EXPECT_EQ(services.leaderboards.reports(), expected);
  int submitted = 0;
  for (const auto& line : console.lines()) submitted += line == "Best Score submitted to your Leaderboard!";
  EXPECT_EQ(submitted, 3);
  t.notifications.post("mainNotification");
  EXPECT_EQ(services.leaderboards.reports().size(), 3u) << "a second redraw of week 24 is quiet";
}

TEST_F(HomeScreenTest, ANewActorPlaysFromSubmissionToTheRoyaltyOfTheirFirstFilm) {
  t.store->setString("Ada Stone", "myName");
  t.store->setDouble(1'250, "totalCashAvailable");
  HomeViewController* home = launch();
  ASSERT_NE(home, nullptr);
  // Loads the record lists after launch, before the submission appends to them.
  t.game.loadRecordLists();
  const Audition submitted = castingBoardSubmission(t.game);
  t.game.allAuditionList[0].rehearsalRating = 75;  // the audition screen's rehearsal boosts
  t.game.allAuditionList[0].royalty = 2;           // a negotiated royalty
  // Stores the edited audition so the list in the store matches the one in memory.
  t.game.save(t.game.allAuditionList);
  t.random.ints({0, 1, 1});  // invited in week 1, booked at the audition in week 3
  // Redraws the home screen so it shows the 20 energy the submission spent.
  t.notifications.post("mainNotification");

  for (std::int64_t week = 1; week <= submitted.weekReleased + 7; ++week) {
    SCOPED_TRACE(week);
    EXPECT_EQ(text("dateLabel"), "Week " + std::to_string(week) + ", 2025");
    // Only week 1 shows the submission's cost; later weeks start from a full refill.
    EXPECT_EQ(text("totalEnergyAvailableLabel"), week == 1 ? "80 | 100" : "100 | 100");
    // The summary that pays is not part of this test, so the cash stays as it was.
    EXPECT_EQ(text("totalCashAvailableLabel"), "$1,250");
    endTheWeek();
    // What the summary would show and clear.
    t.state().myActivityFeed.clear();
    t.state().fansGainedThisWeek = 0;
  }
  // One summary per week played, release week plus seven.
  EXPECT_EQ(summarySaw.size(), static_cast<std::size_t>(submitted.weekReleased + 7));
  ASSERT_EQ(t.game.allRoyaltyPayouts.size(), 1u);
  // The single royalty is paid in the final week played, seven weeks after release, as the box
  // office's seven tracked weeks also show.
  EXPECT_EQ(t.game.allRoyaltyPayouts[0].weekNumberForTracking, t.state().weekNumberForTracking);
  EXPECT_EQ(t.game.allAuditionList[0].funnelStage, kStageWrapped);
  EXPECT_EQ(t.game.allBoxOfficeList[0].weeksTracked.size(), 7u);
}

}  // namespace
}  // namespace lumora
