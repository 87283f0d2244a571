/*
 * UI tests of the partner screens over the whole game storyboard: the single hub, the propose,
 * marry and baby chain through the ring shop, and the child list, partner profile and breakup. The
 * fixture seeds a player with 100 of 120 energy, $100,000 cash, calendar week 2 of 2026 and
 * tracking week 300. addPartner stores one partner who started dating at week 200, so 100 weeks of
 * dating underlie every span the tests check. Cash and energy are read after paid steps, so each
 * price can be seen in the difference.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "life/lifestyle/screens/LifestyleViewController.hpp"
#include "life/relationships/screens/ChildrenTableViewCell.hpp"
#include "life/relationships/screens/EngagementRingViewController.hpp"
#include "life/relationships/screens/FXYDatingViewController.hpp"
#include "life/relationships/screens/ProfilePartnerDetailViewController.hpp"
#include "life/relationships/screens/RelationshipHomeViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class PartnerScreensTest : public ::testing::Test {
 protected:
  // The full game storyboard is registered because these flows cross from the lifestyle hub into
  // the relationship, ring shop and dating screens.
  PartnerScreensTest() : ui([](Storyboard& board) { registerGameScreens(board); }) {
    setCurrentLocale("en_US");
    state().myName = "Sam";
    state().enterPlayerDetails = 1;
    state().totalEnergyAvailable = 100;
    state().totalEnergyMax = 120;
    state().totalCashAvailable = 100'000.0;
    state().weekNumber = 2;
    state().yearNumber = 2026;
    state().weekNumberForTracking = 300;
  }
  ~PartnerScreensTest() override { setCurrentLocale(""); }
  GameState& state() { return ui.state(); }
  // Builds a partner with fixed traits, appends it to allMatchesList and returns the stored
  // element, not the local copy, so a caller's edits reach the game.
  Matches& addPartner(std::int64_t relationshipState) {
    Matches match;
    match.matchId = 1;
    match.name = "Ana";
    match.matchImage = "woman4.png";
    match.relationshipState = relationshipState;
    match.relationshipStatus = 90.0;
    // This bonus of 5 is what the breakup later takes off the 120 energy maximum, leaving 115.
    match.energyBonus = 5;
    match.age = 28;
    match.weekMatched = 200;
    match.weekStartedDating = 200;
    match.timeToPropose = 20;
    match.timeToBirth = -1;
    match.weeklyEarnings = 500.0;
    match.maintenance = 60;
    ui.game().allMatchesList.push_back(match);
    return ui.game().allMatchesList.back();
  }
  // Looks up any view by outlet name and reports whether it is visible, for the many hidden and
  // shown checks.
  bool shown(const std::string& outlet) { return ui.find(outlet)->isVisible(); }
  UiHarness ui;
};

TEST_F(PartnerScreensTest, FromTheLifestyleHubSingleToTheDatingApp) {
  ui.show("LifestyleViewController");
  // button31 on the lifestyle hub opens the relationship home; with no partner stored it reads
  // Single and hides each partner-only control in the list below.
  ui.tap("button31");
  ASSERT_NE(ui.top<RelationshipHomeViewController>(), nullptr);
  EXPECT_EQ(ui.text("headerLabel"), "Single");
  EXPECT_EQ(ui.find<Button>("findAMatchButton")->title(), "FIND A MATCH");
  for (const char* hidden : {"dateButton1", "dateButton4", "breakupButton", "loveProgressView",
                             "partnerProfile", "pregnancyMonthsLabel", "childTitleLabel"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  ui.tap("findAMatchButton");
  EXPECT_NE(ui.top<FXYDatingViewController>(), nullptr);
}

TEST_F(PartnerScreensTest, ProposeWithARingMarryAndExpect) {
  addPartner(1);
  ui.show("RelationshipHomeViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Ana");
  EXPECT_EQ(ui.find<Button>("dateButton1")->title(), "ASK FOR MONEY 5");
  EXPECT_EQ(ui.find<Button>("dateButton4")->title(), "PROPOSE");
  ui.tap("dateButton4");
  ASSERT_NE(ui.top<EngagementRingViewController>(), nullptr);
  EXPECT_EQ(ui.text("priceLabel6"), "$1,200,000 • Round Brilliant (14 Carat)");
  // Ring 7 costs $1,200,000 against $100,000 cash, so buying it raises the cash alert and the shop
  // stays open.
  ui.tap("purchaseButton7");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 Not Enough Cash 💰");
  ui.answer("👍");
  // Ring 3 is affordable: cash falls from 100,000 to 90,000, and the accepted proposal hides the
  // purchase buttons.
  ui.tap("purchaseButton3");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎉 YES! 🎉");
  ui.answer("🍾");
  EXPECT_FALSE(shown("purchaseButton1"));
  EXPECT_EQ(state().totalCashAvailable, 90'000.0);
  ui.tap("closeButton");
  ASSERT_NE(ui.top<RelationshipHomeViewController>(), nullptr);
  EXPECT_EQ(ui.find<Button>("dateButton4")->title(), "WEDDING");

  ui.game().allMatchesList[0].timeToPropose = 60;  // 100 weeks of dating are past 60 + 30
  ui.tap("dateButton4");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🍾 Wedding Day 🍾");
  EXPECT_EQ(ui.alert()->actions.size(), 2u);
  // Signing the prenup sets signPrenup, and the wedding costs 90,000 − 65,000 = 25,000; the button
  // then moves on to the baby step.
  ui.answer("Sign Prenup");
  EXPECT_EQ(state().signPrenup, 1);
  EXPECT_EQ(state().totalCashAvailable, 65'000.0);
  EXPECT_EQ(ui.find<Button>("dateButton4")->title(), "MAKE A BABY 25");

  ui.random().ints({14});  // a multiple of 7: a baby on the way
  ui.tap("dateButton4");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎉 Pregnancy Test 🎉");
  ui.answer("👍");
  // Once the test is positive, the baby button hides and the due date takes its place; energy ends
  // at 75, 25 below the start.
  EXPECT_FALSE(shown("dateButton4"));
  EXPECT_TRUE(shown("pregnancyMonthsLabel"));
  EXPECT_EQ(ui.text("pregnancyMonthsLabel"), "BABY COMING OCT 28, 2026");
  EXPECT_EQ(state().totalEnergyAvailable, 75);
}

TEST_F(PartnerScreensTest, ChildrenAndTheBreakUp) {
  addPartner(1);
  Child child;
  child.name = "Noa";
  child.typeOfRelationship = -1;
  // Born at week 249 against tracking week 300, the child is 51 weeks old, which shows as 12
  // months; typeOfRelationship -1 adds "(Abandoned)" to the name.
  child.birthWeekForTracking = 249;
  child.admiration = 50.0;
  ui.game().allChildList.push_back(child);
  ui.show("RelationshipHomeViewController");
  EXPECT_TRUE(shown("childTitleLabel"));
  auto* row = dynamic_cast<ChildrenTableViewCell*>(
      ui.find<TableView>("childrenTableView")->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nameLabel->text(), "Noa (Abandoned)");
  EXPECT_EQ(row->subTitleLabel->text(), "12 months old");

  ui.tap("partnerProfile");
  ASSERT_NE(ui.top<ProfilePartnerDetailViewController>(), nullptr);
  EXPECT_NE(ui.text("partnerDetailLabel").find("Type: Gold Digger (-1⚡️)"), std::string::npos);
  // Together For counts from weekStartedDating 200 to week 300: 100 weeks make 1 full year.
  EXPECT_NE(ui.text("partnerDetailLabel").find("Together For: 1 year(s)"), std::string::npos);
  ui.tap("closeButton");

  ui.tap("breakupButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->message, "\nAre you sure you want to breakup with Ana?");
  // Answering Nope dismisses the alert and changes nothing: the partner stays in relationshipState
  // 1.
  ui.answer("Nope");
  EXPECT_EQ(ui.game().allMatchesList[0].relationshipState, 1);
  ui.tap("breakupButton");
  // The draws are queued before the confirmation because the breakup consumes them while it raises
  // the Moving On alert.
  ui.random().ints({1, 0});
  ui.answer("Break It Off");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💔 Moving On 💔");
  ui.answer("💔");
  EXPECT_EQ(ui.text("headerLabel"), "Single");
  // The breakup takes the partner's 5 energy bonus off the 120 maximum; available energy stays 25
  // below the 100 start.
  EXPECT_EQ(state().totalEnergyMax, 115);
  EXPECT_EQ(state().totalEnergyAvailable, 75);
}

}  // namespace
}  // namespace lumora::testing
