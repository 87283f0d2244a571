/*
 * Drives the weekly summary and activity feed screens through a UiHarness and checks their labels,
 * buttons, alerts, segues and the game state they change. The fixture registers a home probe,
 * probe destinations for the summary's two modal segues, and the two real screens. It builds a
 * Game over the harness's store, notifications, random source and clock, sets week 2 and shows
 * HomeProbe first. Each test queues the harness's random ints or reals before showing or tapping,
 * so the screen's draws come out in a known order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "state/Game.hpp"
#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/RandomEvents.hpp"
#include "week/screens/MyActivityFeedViewController.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora::testing {
namespace {

class WeeklySummaryUiTest : public ::testing::Test {
 protected:
  // The factories read *game only when a screen is created, after the constructor has finished; ui
  // is declared before game because game is built from ui's store, notifications, random source
  // and clock.
  WeeklySummaryUiTest()
      : ui([this](Storyboard& board) {
          board.registerScreen("HomeProbe", Storyboard::PlainFactory([this] {
                                 return std::unique_ptr<ViewController>(new ProbeViewController(journal));
                               }));
          // Both segue destinations are built as ProbeViewController sharing journal, so a test
          // checks only which class name sits on top after a tap.
          for (const char* destination : {"MovieAwardViewController", "AngelInvestingViewController"}) {
            board.registerScreen(destination, Storyboard::PlainFactory([this] {
                                   return std::unique_ptr<ViewController>(new ProbeViewController(journal));
                                 }));
          }
          board.registerScreen(
              "WeeklySummaryViewController", Storyboard::PlainFactory([this] {
                return std::unique_ptr<ViewController>(new WeeklySummaryViewController(*game));
              }));
          board.registerScreen(
              "MyActivityFeedViewController", Storyboard::PlainFactory([this] {
                return std::unique_ptr<ViewController>(new MyActivityFeedViewController(*game));
              }));
          board.registerSegue("WeeklySummaryViewController", "goToWeeklyAwardDetail",
                              "MovieAwardViewController", SegueKind::Modal, PresentationStyle::Sheet);
          board.registerSegue("WeeklySummaryViewController", "goToAngelInvesting",
                              "AngelInvestingViewController", SegueKind::Modal, PresentationStyle::Sheet);
        }),
        game(std::make_unique<Game>(ui.store(), ui.notifications(), ui.random(), ui.clock())) {
    // The en_US locale gives the "$10,200" style of the revenue label; the destructor resets the
    // locale so later tests do not inherit it.
    setCurrentLocale("en_US");
    state().weekNumber = 2;
    state().weekNumberForTracking = 2;
    game->allWeeklyLineItems.push_back(basicNeedsLineItem(2025));
    // HomeProbe sits under every screen shown later, which is why closing a screen leaves
    // HomeProbe on top.
    ui.show("HomeProbe");
  }
  ~WeeklySummaryUiTest() override { setCurrentLocale(""); }

  GameState& state() { return game->state; }

  // A role at funnel stage 3 that worked last week and releases eight weeks on; its payment 10,000
  // plus buyout 200 makes the "$10,200" in the first test's revenue label.
  void addWrappedRole() {
    Audition role;
    role.title = "Short Fuse";
    role.funnelStage = 3;
    role.weekToWork = state().weekNumberForTracking - 1;
    role.weekReleased = state().weekNumberForTracking + 8;
    role.payment = 10'000.0;
    role.buyout = 200.0;
    game->allAuditionList.push_back(role);
  }

  std::vector<std::string> journal;
  UiHarness ui;
  std::unique_ptr<Game> game;
};

TEST_F(WeeklySummaryUiTest, TheSummaryShowsTheWeekAndClosingItMovesTheRealEstateIndex) {
  addWrappedRole();
  state().fansGainedThisWeek = 12;
  ui.random().ints({95, 0, 1, 2, 3});  // three events; then the tip
  ui.show("WeeklySummaryViewController");

  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "100");
  EXPECT_EQ(ui.text("revenueAmountLabel"), "$10,200 | $50");
  EXPECT_EQ(ui.text("fansAddedLabel"), "+12 FANS");
  EXPECT_EQ(ui.find<Button>("randomEventButton1")->title(), "Meet and Greet 25");
  EXPECT_EQ(ui.find<Button>("randomEventButton1")->systemImage(), "bolt.fill");
  EXPECT_EQ(ui.find<Button>("randomEventButton2")->title(), "Street Mime 30");
  EXPECT_EQ(ui.find<Button>("randomEventButton3")->title(), "Improv Night 15");
  EXPECT_FALSE(ui.find("newReleaseButton")->isVisible());
  EXPECT_FALSE(ui.find("awardButton")->isVisible());
  EXPECT_FALSE(ui.find("feedTitleLabel")->isVisible());
  EXPECT_NE(ui.text("myFeedLabel").find("💡"), std::string::npos);
  // Showing the summary appends the week's header to savedActivityFeed.
  EXPECT_EQ(state().savedActivityFeed.back(), "WEEK 2 ----------");

  // One more int is queued for the event the tap runs.
  ui.random().ints({4});
  ui.tap("randomEventButton1");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 Meet and Greet 🎭");
  ui.answer("👍");
  EXPECT_FALSE(ui.find("randomEventButton1")->isVisible());
  // The button read "Meet and Greet 25", and energy drops from 100 by those 25 to 75.
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "75");
  EXPECT_EQ(ui.feedback().bounceCount("randomEventButton1"), 1);

  // The queued 0.01 is the draw that closing consumes; the index ends at 1.01 in memory and in the
  // store under "realEstateIndex".
  ui.random().reals({0.01});
  ui.tap("closeButton");
  EXPECT_DOUBLE_EQ(state().realEstateIndex, 1.01);
  EXPECT_DOUBLE_EQ(ui.store().doubleForKey("realEstateIndex"), 1.01);
  EXPECT_EQ(ui.top()->className(), "HomeProbe");
}

// An event the game no longer offers (the summary's events gone from under its buttons) is
// refused, and the refusal is said: the button goes, never silently.
TEST_F(WeeklySummaryUiTest, ARefusedEventIsSaid) {
  ui.random().ints({95, 0, 1, 2, 3});  // three events; then the tip
  ui.show("WeeklySummaryViewController");
  WeeklyEvents* shown = game->selection.shown.find<WeeklyEvents>();
  ASSERT_NE(shown, nullptr);
  // Resetting every button entry in the shown WeeklyEvents leaves the tapped button with nothing
  // to run.
  for (auto& button : shown->buttons) button.reset();
  ui.tap("randomEventButton2");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "WEEKLY SUMMARY");
  EXPECT_EQ(ui.alert()->message, "\nNo event is left this week.");
  ui.answer("👍");
  EXPECT_FALSE(ui.find("randomEventButton2")->isVisible());
  EXPECT_EQ(state().totalEnergyAvailable, 100) << "nothing ran";
}

// At week 31 the summary opens a four-action alert; the chosen answer requests one review, sets
// energy to 350 and marks writtenReview, while the label keeps the 100 it was drawn with.
TEST_F(WeeklySummaryUiTest, Week31AsksTheFreeEnergyQuestionOnce) {
  state().weekNumber = 31;
  state().myName = "Sam";
  ui.random().ints({0});
  ui.show("WeeklySummaryViewController");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🔥 FREE ENERGY 🔥");
  EXPECT_EQ(ui.alert()->actions.size(), 4u);
  ui.answer("It's Awesome! 🥳");
  EXPECT_EQ(ui.services().reviewPrompt.requestCount(), 1);
  EXPECT_EQ(state().totalEnergyAvailable, 350);
  EXPECT_EQ(state().writtenReview, 1);
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "100") << "the summary keeps the energy it showed";
}

TEST_F(WeeklySummaryUiTest, TheNominationsButtonOpensTheAwardsOnce) {
  state().weekNumber = 4;
  state().yearNumber = 2025;
  Award award;
  award.yearAwarded = 2025;
  award.filmType = 0;
  game->allMovieAwards.push_back(award);
  Matches partner;
  partner.relationshipState = 1;
  partner.relationshipStatus = 50.0;
  partner.maintenance = 50;
  partner.timeToBirth = -1;
  game->allMatchesList.push_back(partner);
  ui.random().ints({0, 0, 0, 0});
  ui.show("WeeklySummaryViewController");
  // Showing at week 4 lowers the partner's relationshipStatus from 50 to 49; the same value after
  // dismissing proves the week's family step ran once.
  EXPECT_DOUBLE_EQ(game->allMatchesList[0].relationshipStatus, 49.0);
  EXPECT_EQ(ui.find<Button>("awardButton")->title(), "OSKAR NOMINATIONS ");
  EXPECT_TRUE(ui.find<Button>("awardButton")->imageAfterTitle());
  ui.tap("awardButton");
  EXPECT_EQ(ui.top()->className(), "MovieAwardViewController");
  EXPECT_EQ(state().weeklyAwardIsEmme, 0);
  ASSERT_FALSE(ui.segues().empty());
  EXPECT_EQ(ui.segues().back(),
            "WeeklySummaryViewController -goToWeeklyAwardDetail-> MovieAwardViewController");

  // Back from the nominations the summary does not run the family week again.
  ui.dismiss();
  EXPECT_EQ(ui.top()->className(), "WeeklySummaryViewController");
  EXPECT_FALSE(ui.find("awardButton")->isVisible());
  EXPECT_DOUBLE_EQ(game->allMatchesList[0].relationshipStatus, 49.0);
}

TEST_F(WeeklySummaryUiTest, AManagersPitchOpensAngelInvesting) {
  Manager manager;
  manager.isSigned = 1;
  game->allManagers.push_back(manager);
  // Energy falls from 100 to 75 as with the other 25-point event, and the tap opens the segue
  // instead of an alert.
  ui.random().ints({30, 4, 0});  // one event: "Bankroll a Film"
  ui.show("WeeklySummaryViewController");
  EXPECT_EQ(ui.find<Button>("randomEventButton1")->title(), "Bankroll a Film 25");
  ui.tap("randomEventButton1");
  EXPECT_EQ(ui.top()->className(), "AngelInvestingViewController");
  EXPECT_EQ(ui.alert(), nullptr) << "no empty alert";
  EXPECT_EQ(state().totalEnergyAvailable, 75);
}

TEST_F(WeeklySummaryUiTest, APartnerWhoLeavesSaysSoWhenTheSummaryAppears) {
  state().myName = "Sam";
  Matches partner;
  partner.name = "Jordan";
  partner.relationshipState = 1;
  // The status starts at 0.1 instead of the 50 of the test above; the alert title spells myName in
  // capitals.
  partner.relationshipStatus = 0.1;
  partner.maintenance = 50;
  partner.timeToBirth = -1;
  game->allMatchesList.push_back(partner);
  ui.random().ints({0, 0, 0});
  ui.show("WeeklySummaryViewController");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🤬SAM!🤬");
  EXPECT_NE(ui.alert()->action("💔"), nullptr);
}

TEST_F(WeeklySummaryUiTest, TheActivityScreenListsTheHistoryNewestFirst) {
  // The feed is stored oldest first; the screen lists it in reverse, one bullet and newline per
  // entry.
  state().savedActivityFeed = {"first", "second", "WEEK 3 ----------"};
  ui.show("MyActivityFeedViewController");
  EXPECT_EQ(ui.text("titleLabel"), "ACTIVITY");
  EXPECT_EQ(ui.text("descriptionLabel"), "• WEEK 3 ----------\n• second\n• first\n");
  ui.tap("closeButton");
  EXPECT_EQ(ui.top()->className(), "HomeProbe");
}

}  // namespace
}  // namespace lumora::testing
