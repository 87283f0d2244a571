/*
 * UI tests that drive the dating screens through a harness. Each test shows a registered screen by
 * name, then taps, swipes or answers alerts by outlet and action title, and checks the screen on
 * top, the label texts and the game state behind them. The fixture registers only the dating
 * routes and seeds a player with 30 of 100 energy at tracking week 40 under the en_US locale, so
 * numbers format the same on every run. Random draws are queued before the tap that consumes them,
 * which fixes whether a like becomes a match and which line a message uses.
 */
#include <gtest/gtest.h>

#include <limits>

#include "life/relationships/Dating.hpp"
#include "life/relationships/screens/DatingRoutes.hpp"
#include "life/relationships/screens/FXYMatchListViewController.hpp"
#include "life/relationships/screens/FXYMatchingViewController.hpp"
#include "life/relationships/screens/FXYYouMatchedWithViewController.hpp"
#include "life/relationships/screens/FxyMatchListTableViewCell.hpp"
#include "life/relationships/screens/RelationshipMatchViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class DatingScreensTest : public ::testing::Test {
 protected:
  // The harness builds its storyboard from this callback, so ui.show can find the dating screens
  // by their names.
  DatingScreensTest() : ui([](Storyboard& board) { registerDatingRoutes(board); }) {
    setCurrentLocale("en_US");
    state().myName = "Sam";
    // 30 energy covers the paid step in the first test, which takes the label to 27, while the
    // swipe test lowers it to 2 on purpose to reach the shortage alert.
    state().totalEnergyAvailable = 30;
    state().totalEnergyMax = 100;
    state().talentTrait2 = 10;
    // Week 40 is the now that every week span is measured from: a match made this week reads "this
    // week", and the overflow test subtracts int64 min from it.
    state().weekNumberForTracking = 40;
  }
  ~DatingScreensTest() override { setCurrentLocale(""); }
  GameState& state() { return ui.state(); }
  UiHarness ui;
};

TEST_F(DatingScreensTest, FromTheStartScreenToAPartner) {
  ui.show("FXYDatingViewController");
  ui.tap("getStartedButton");
  ASSERT_NE(ui.top<FXYMatchingViewController>(), nullptr);
  EXPECT_EQ(state().totalEnergyAvailable, 30);  // the first profile is free
  EXPECT_EQ(ui.text("totalEnergyLabel"), "30");
  EXPECT_EQ(ui.find<ImageView>("energyBoltImageView")->imageName(), "symbol:bolt.fill");

  ui.random().ints({0});  // the like test: a match
  ui.tap("heartButton");
  ASSERT_NE(ui.top<RelationshipMatchViewController>(), nullptr);
  // The matched profile is copied out of the selection, so later checks can still use its name and
  // energy bonus after the flow has moved on.
  const Suitor matched = ui.game().selection.pendingMatchProfile;
  EXPECT_EQ(ui.text("matchTitleLabel"), "You and " + matched.name + " liked each other.");

  // The message button consumes these draws, and with them the alert carries the laptop line that
  // later shows as the match row's sub label.
  ui.random().ints({109, 0, 0, 0});
  ui.tap("messageButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "♥️ Hey, You ♥️");
  EXPECT_EQ(
      ui.alert()->message,
      "\nYou're hotter than the bottom of my laptop\n\nTake the next step by tapping the message bubble on "
      "the main FXY screen.");
  ui.answer("😉");
  EXPECT_FALSE(ui.find<View>("sendAMessageView")->isVisible());
  ASSERT_EQ(ui.game().allMatchesList.size(), 1u);

  ui.tap("keepSwipingButton");
  ASSERT_NE(ui.top<FXYMatchingViewController>(), nullptr);
  // The first profile was free, so this drop from 30 to 27 is the energy spent between the match
  // and coming back to swiping.
  EXPECT_EQ(ui.text("totalEnergyLabel"), "27");
  ui.tap("closeButton");
  ui.tap("matchListButton");
  ASSERT_NE(ui.top<FXYMatchListViewController>(), nullptr);
  EXPECT_EQ(ui.text("messageCountLabel"), "1");
  // The cell for row 0 of section 0 is the new match; dynamic_cast yields null for any other cell
  // type, which the ASSERT catches before a label is read.
  auto* row = dynamic_cast<FxyMatchListTableViewCell*>(
      ui.find<TableView>("fxyMatchListTableView")->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->subLabel->text(), "You're hotter than the bottom of my laptop");

  // The match was made at week 40, the current week, so the card opened from its row reads "this
  // week".
  ui.tapRow("fxyMatchListTableView", 0);
  ASSERT_NE(ui.top<FXYYouMatchedWithViewController>(), nullptr);
  EXPECT_EQ(ui.text("weekLabel"), "this week");
  EXPECT_EQ(ui.text("stuckForIdeasLabel"), "Date ideas? " + matched.name + " likes...");
  ui.tap("askOutButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "♥️ It's Official ♥️");
  ui.answer("👍");
  EXPECT_FALSE(ui.find<Button>("askOutButton")->isVisible());
  // Going official sets the match's relationshipState to 1 and adds the partner's energy bonus on
  // top of the 100 maximum.
  EXPECT_EQ(ui.game().allMatchesList[0].relationshipState, 1);
  EXPECT_EQ(state().totalEnergyMax, 100 + matched.energyBonus);
}

TEST_F(DatingScreensTest, ASwipeWithoutEnergyKeepsTheProfile) {
  ui.show("FXYMatchingViewController");
  // Energy is set to 2 after the screen is up; a left swipe needs more than that, so it raises the
  // shortage alert.
  state().totalEnergyAvailable = 2;
  const std::string shown = ui.text("taglineLabel");
  ui.swipe(SwipeGestureRecognizer::Direction::Left);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(ui.alert()->message, "\nYou don't have the energy to keep swiping endlessly");
  ui.answer("👍");
  // The unchanged tagline shows the swipe did not advance to another profile, and energy stays at
  // 2, so a refused swipe costs nothing.
  EXPECT_EQ(ui.text("taglineLabel"), shown);
  EXPECT_EQ(state().totalEnergyAvailable, 2);
}

TEST_F(DatingScreensTest, TheSwitchChoosesWhomTheNextProfilesShow) {
  ui.show("FXYDatingViewController");
  // Segment 1 stores a seeking gender of 0; the next profile must then use a picture whose name
  // begins with "man", which rfind at position 0 checks as a prefix.
  ui.select("segmentedControl", 1);
  EXPECT_EQ(ui.game().selection.fxySeekingGender, 0);
  ui.tap("getStartedButton");
  EXPECT_EQ(ui.game().selection.shown.find<Suitor>()->picture.rfind("man", 0), 0u);
}

TEST_F(DatingScreensTest, AnExsCardTellsHowLongTheyDated) {
  Matches ex;
  ex.name = "Robin";
  // relationshipState -1 makes this match an ex: the list shows how long they dated and the
  // breakup line, and the card hides the ask-out button.
  ex.relationshipState = -1;
  ex.weekStartedDating = 10;
  ex.weekEndedDating = 30;
  ex.breakupLine = "Bye";
  // Quinn copies Robin's record but ends at week 114: 114 − 10 = 104 weeks read as 2 years, while
  // Robin's 30 − 10 = 20 weeks read as 5 months.
  Matches longer = ex;
  longer.name = "Quinn";
  longer.weekEndedDating = 114;
  ui.game().allMatchesList = {ex, longer};
  ui.show("FXYMatchListViewController");
  auto* row = dynamic_cast<FxyMatchListTableViewCell*>(
      ui.find<TableView>("fxyMatchListTableView")->cellForRow(IndexPath{0, 1}));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->nameLabel->text().find("Quinn"), std::string::npos);
  EXPECT_NE(row->nameLabel->text().find(" 2 year(s) together"), std::string::npos) << row->nameLabel->text();
  EXPECT_EQ(row->subLabel->text(), "Bye");
  ui.tapRow("fxyMatchListTableView", 0);
  ASSERT_NE(ui.top<FXYYouMatchedWithViewController>(), nullptr);
  EXPECT_EQ(ui.text("weekLabel"), "for 5 month(s)");
  // An ex's card says "still likes" where a current match's card asks "Date ideas?".
  EXPECT_EQ(ui.text("stuckForIdeasLabel"), "Robin still likes...");
  EXPECT_FALSE(ui.find<Button>("askOutButton")->isVisible());
}

// Damaged weeks read as the longest span rather than as a subtraction past the 64-bit range: how
// long ago a match was made, and how long an ex was dated, on the list and on the card.
TEST_F(DatingScreensTest, DamagedWeeksReadAsTheLongestSpan) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  // The expected text comes from datingLengthText at int64 max, so the test does not fix how that
  // longest span is worded.
  const std::string longest = datingLengthText(std::numeric_limits<std::int64_t>::max());
  Matches match;
  match.name = "Robin";
  // weekMatched at int64 min makes 40 − weekMatched overflow; the screens must show int64 max
  // weeks instead.
  match.weekMatched = kLeast;
  Matches ex = match;
  ex.name = "Quinn";
  ex.relationshipState = -1;
  // A start at int64 min makes 30 − start overflow in the same way for the length of dating.
  ex.weekStartedDating = kLeast;
  ex.weekEndedDating = 30;
  ui.game().allMatchesList = {match, ex};
  ui.show("FXYMatchListViewController");
  auto* row = dynamic_cast<FxyMatchListTableViewCell*>(
      ui.find<TableView>("fxyMatchListTableView")->cellForRow(IndexPath{0, 1}));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->nameLabel->text().find(" " + longest + " together"), std::string::npos)
      << row->nameLabel->text();
  ui.tapRow("fxyMatchListTableView", 0);
  ASSERT_NE(ui.top<FXYYouMatchedWithViewController>(), nullptr);
  EXPECT_EQ(ui.text("weekLabel"), "9223372036854775807 week(s) ago");
  // Pointing selectedMatchRow at the ex and showing the card directly checks the card's own span
  // text, not only the list row's.
  ui.game().selection.selectedMatchRow = 1;
  ui.show("FXYYouMatchedWithViewController");
  EXPECT_EQ(ui.text("weekLabel"), "for " + longest);
}

}  // namespace
}  // namespace lumora::testing
