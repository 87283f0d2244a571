/*
 * Drives the family screens through UiHarness as a player would: the child detail page, renaming,
 * taking over, the dynasty list and detail, and the vault reached from the Money tab. Each test
 * shows a screen, taps outlets, types into fields and answers alerts, then reads labels and the
 * game state. The fixture pins the locale to en_US so money texts are stable, and resets it on
 * destruction. It gives player Alex two children: Robin, 800 weeks old, and Kit, 3 weeks old, a
 * copy of Robin apart from name, relationship and birth week.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "life/family/screens/ChildDetailViewController.hpp"
#include "life/family/screens/DynastyDetailViewController.hpp"
#include "life/family/screens/FamilyDynastyViewController.hpp"
#include "life/family/screens/MyVaultViewController.hpp"
#include "life/family/screens/TakeOverDetailViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class FamilyScreensTest : public ::testing::Test {
 protected:
  FamilyScreensTest() : ui([](Storyboard& board) { registerGameScreens(board); }) {
    setCurrentLocale("en_US");
    state().myName = "Alex";
    state().enterPlayerDetails = 1;
    state().yearNumber = 2060;
    state().weekNumberForTracking = 2000;
    state().totalEnergyAvailable = 100;
    state().totalCashAvailable = 20'000;
    Child grown;
    grown.name = "Robin";
    grown.relationship = "Daughter";
    grown.gender = 1;
    grown.birthYear = 2040;
    grown.birthWeekForTracking = 2000 - 800;
    grown.admiration = 90;
    grown.typeOfRelationship = 1;
    grown.partnerName = "Jo";
    grown.weeklyEnergyCost = 6;
    grown.totalEnergyMax = 110;
    Child baby = grown;
    baby.name = "Kit";
    baby.relationship = "Adopted Son";
    baby.birthWeekForTracking = 2000 - 3;
    ui.game().allChildList = {grown, baby};
  }
  ~FamilyScreensTest() override { setCurrentLocale(""); }
  GameState& state() { return ui.state(); }
  bool shown(const std::string& outlet) { return ui.find(outlet)->isVisible(); }
  UiHarness ui;
};

// The baby's page lists age in weeks, the Child occupation and both parents, Alex and the partner
// Jo, and hides the fourth button and the switch button. The scripted draws feed the interaction
// behind childButton2, which costs 2 energy and raises admiration from 90 to 91.
TEST_F(FamilyScreensTest, TheChildPageOffersWhatTheAgeAllows) {
  ui.game().selection.selectedChildIndex = 1;
  ui.show("ChildDetailViewController");
  EXPECT_EQ(ui.text("nameLabel"), "Kit (Adopted Son)");
  EXPECT_NE(ui.text("descriptionLabel").find("Age: 3 weeks old\nOccupation: Child\nParents: Alex, Jo\n"),
            std::string::npos);
  EXPECT_EQ(ui.text("childButton3").rfind("WATCH WITH KIT 5", 0), 0u);
  EXPECT_FALSE(shown("childButton4"));
  EXPECT_FALSE(shown("switchButton"));

  ui.random().ints({11, 1});
  ui.tap("childButton2");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "❤️ Kit ❤️");
  ui.answer("😄");
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "98");
  EXPECT_EQ(ui.game().allChildList[1].admiration, 91.0);
}

// Index 5 names no child, so the page falls back to the player's name and a fixed line and hides
// every control.
TEST_F(FamilyScreensTest, ARowNamingNoChildShowsTheEmptyPage) {
  ui.game().selection.selectedChildIndex = 5;
  ui.show("ChildDetailViewController");
  EXPECT_EQ(ui.text("nameLabel"), "Alex");
  EXPECT_EQ(ui.text("descriptionLabel"), "The world awaits...");
  for (const char* outlet : {"childButton1", "childButton2", "childButton3", "childButton4", "switchButton",
                             "editButton", "progressView"})
    EXPECT_FALSE(shown(outlet)) << outlet;
}

// The selection moves to a missing row while the edit is open. Saving then changes no child,
// raises no alert and leaves the page on top.
TEST_F(FamilyScreensTest, NamingAChildWhoIsNoLongerThereClosesTheScreenQuietly) {
  ui.game().selection.selectedChildIndex = 1;
  ui.show("ChildDetailViewController");
  ui.tap("editButton");
  ui.game().selection.selectedChildIndex = 7;  // the row the screen was opened for is gone
  ui.type("childNameTextField", "Zed");
  ui.tap("saveButton");
  EXPECT_EQ(ui.alert(), nullptr);
  EXPECT_NE(ui.top<ChildDetailViewController>(), nullptr);
  EXPECT_EQ(ui.game().allChildList[0].name, "Robin");
  EXPECT_EQ(ui.game().allChildList[1].name, "Kit");
}

// A blank name is refused with an alert, and the next name is trimmed and each word capitalised,
// giving Mary Ann. The take-over page shows the 75 energy cost and half of the 20,000 cash, since
// both children share it. After the switch the children are gone and the page shows its empty
// state. The dynasty then carries Alex's name, and Alex's row spans 2005 to the current year 2060
// with the 20,000 held at the switch as net worth.
TEST_F(FamilyScreensTest, ANamedDaughterTakesOverAndFoundsTheDynasty) {
  ui.game().selection.selectedChildIndex = 0;
  ui.show("ChildDetailViewController");
  ui.tap("editButton");
  ui.type("childNameTextField", "   ");
  ui.tap("saveButton");
  ASSERT_NE(ui.alert(), nullptr);  // a blank name is refused
  ui.answer("👍");
  ui.type("childNameTextField", "  mARY ann ");
  ui.tap("saveButton");
  ASSERT_NE(ui.top<ChildDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("nameLabel"), "Mary Ann (Daughter)");

  ASSERT_TRUE(shown("switchButton"));
  ui.tap("switchButton");
  ASSERT_NE(ui.top<TakeOverDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("startOverButton").rfind("PLAY AS MARY ANN 75", 0), 0u);
  EXPECT_NE(ui.text("nameLabel").find("Inheritance: $10K"), std::string::npos);
  ui.tap("startOverButton");
  EXPECT_EQ(state().myName, "Mary Ann");
  EXPECT_FALSE(state().isMale);
  EXPECT_TRUE(ui.game().allChildList.empty());
  ASSERT_NE(ui.top<ChildDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("descriptionLabel"), "The world awaits...");

  ui.showTabs("Lifestyle");
  ui.tap("dynastyButton");
  ASSERT_NE(ui.top<FamilyDynastyViewController>(), nullptr);
  EXPECT_EQ(ui.text("titleLabel"), "Alex's Dynasty");
  ui.tapRow("familyDynastyTableView", 0);
  ASSERT_NE(ui.top<DynastyDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("subTitleLabel"), "Beloved (2005 - 2060)");
  EXPECT_EQ(ui.text("realTimeNetWorthLabel"), "$20K");
}

// A negative entry raises an alert, 20,000 shows a gain of 2,000, and a later -500 raises an alert
// and sets the gain back to $0, so the first confirm moves nothing. Reopening and confirming
// 20,000 moves all cash out, credits 2,000 and closes the screen.
TEST_F(FamilyScreensTest, TheVaultOpensFromTheMoneyTabAndTakesATenth) {
  ui.showTabs("Money");
  ui.tap("button8");
  ASSERT_NE(ui.top<MyVaultViewController>(), nullptr);
  ui.type("transferMoneyField", "-20");
  ASSERT_NE(ui.alert(), nullptr);
  ui.answer("👍");
  ui.type("transferMoneyField", "20000");
  EXPECT_EQ(ui.text("depositAmountLabel"), "$2,000");
  // What is no amount counts as 0: 20000 then -500 deposits nothing.
  ui.type("transferMoneyField", "-500");
  ASSERT_NE(ui.alert(), nullptr);
  ui.answer("👍");
  EXPECT_EQ(ui.text("depositAmountLabel"), "$0");
  ui.tap("buySellButton");
  ASSERT_NE(ui.alert(), nullptr);
  ui.answer("✅ Confirm");
  EXPECT_EQ(state().totalCashAvailable, 20'000.0);
  EXPECT_EQ(state().myVault, 0.0);
  ui.tap("button8");
  ui.type("transferMoneyField", "20000");
  ui.tap("buySellButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚠️ CONFIRM DEPOSIT ⚠️");
  ui.answer("✅ Confirm");
  EXPECT_EQ(state().totalCashAvailable, 0.0);
  EXPECT_EQ(state().myVault, 2'000.0);
  EXPECT_EQ(ui.top<MyVaultViewController>(), nullptr);
}

}  // namespace
}  // namespace lumora::testing
