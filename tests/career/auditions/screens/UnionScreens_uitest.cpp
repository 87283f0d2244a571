/*
 * UI tests for the union join screen and the member card. Tests book principal roles and set the
 * cash, then check the eligibility text, the alerts shown on joining and the state that a
 * successful join writes. Joining needs 3 principal roles and $3,000, and both are checked again
 * when the join button is tapped.
 */
#include <gtest/gtest.h>

#include "career/auditions/AuditionTestRecords.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/auditions/screens/ScreenActorsUnionViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class UnionScreensTest : public ::testing::Test {
 protected:
  UnionScreensTest() : ui([](Storyboard& board) { registerAuditionRoutes(board); }) {
    setCurrentLocale("en_US");
  }
  ~UnionScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }
  // Appends booked roles with film ids from 100 upward; the count decides whether the role term is
  // met.
  void bookPrincipalRoles(int count) {
    for (int i = 0; i < count; ++i) game().allAuditionList.push_back(actorRole(100 + i, kStageBooked));
  }

  UiHarness ui;
};

// Two roles miss the role term while $50,000 meets the fee term, so the text shows one box
// unchecked and one checked.
TEST_F(UnionScreensTest, TermsAndMarks) {
  bookPrincipalRoles(2);
  game().state.totalCashAvailable = 50000;
  ui.show("ScreenActorsUnionViewController");
  EXPECT_EQ(ui.text("membershipTitleLabel"), "\nMEMBERSHIP & BENEFITS\n\nMember Benefits");
  EXPECT_EQ(
      ui.text("membershipDetailLabel"),
      "Join the world's biggest stars and gain access to high quality opportunities with better pay, "
      "residuals "
      "and royalties.\n\nELIGIBILITY:\n\n☒  3 Principal Roles\n☑  $3,000  Membership Fee\n\nMembers are "
      "responsible for paying 3% of earnings up to $750,000 to the union and are limited to union only "
      "opportunities.");
  // eligibility reads 1 here, with the cash term met and the role term not.
  EXPECT_EQ(ui.top<ScreenActorsUnionViewController>()->eligibility, 1);
  ui.tap("joinNowButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "❌ Not Eligible ❌");
  EXPECT_EQ(ui.alert()->message, "\nYou have not met the terms of eligibilty.");
  ui.answer("👍");
  EXPECT_EQ(game().state.isSAG, 0);
}

TEST_F(UnionScreensTest, JoiningThenTheMembersCard) {
  bookPrincipalRoles(3);
  game().state.totalCashAvailable = 3000;
  game().state.yearNumber = 2027;
  game().state.myName = "Ava Stone";
  ui.show("ActiveAuditionViewController");  // a screen underneath to come back to
  ViewController* below = ui.top();
  // Presenting the union screen over another screen gives it somewhere to close back to after
  // joining.
  ASSERT_TRUE(below->present(below->window()->instantiate("ScreenActorsUnionViewController")));
  ui.settle();
  ui.tap("joinNowButton");
  EXPECT_EQ(ui.top(), below);  // the union screen closes itself
  EXPECT_EQ(game().state.isSAG, 1);
  // memberSince takes the current year number, and the $3,000 fee takes the cash from 3000 to 0.
  EXPECT_EQ(game().state.memberSince, 2027);
  EXPECT_DOUBLE_EQ(game().state.totalCashAvailable, 0);
  ASSERT_EQ(game().allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(game().allWeeklyLineItems[0].title, "SAU Monthly Dues");

  Audition unionRole = actorRole(7, kStageWrapped);
  unionRole.isUnion = 1;
  game().allAuditionList.push_back(unionRole);
  game().state.workDuesPaidSAG = 1234;
  WeeklyEarnings residual;
  residual.residualsEarned = 99.5;
  game().allWeeklyEarnings = {residual};
  ui.show("ScreenActorsMemberViewController");
  EXPECT_EQ(ui.text("membershipTitleLabel"), "AVA STONE");
  EXPECT_EQ(ui.text("memberSinceLabel"), "2027");
  // Only the audition marked isUnion counts as a union role.
  EXPECT_EQ(ui.text("unionRolesLabel"), "1");
  EXPECT_EQ(ui.text("principalRolesLabel"), "1");
  EXPECT_EQ(ui.text("workDuesLabel"), "$1,234");
  EXPECT_EQ(ui.text("monthlyDuesLabel"), "$20");
  // The residuals of 99.5 are rounded to whole dollars for display.
  EXPECT_EQ(ui.text("residualsPaidLabel"), "$100");
}

// The cash is checked at the tap, not only when the screen is shown: 3000 when shown, 2999 when
// tapped.
TEST_F(UnionScreensTest, CashIsCheckedAgainWhenJoining) {
  bookPrincipalRoles(3);
  game().state.totalCashAvailable = 3000;
  ui.show("ScreenActorsUnionViewController");
  game().state.totalCashAvailable = 2999;
  ui.tap("joinNowButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰 Not Enough Cash! 💰");
  EXPECT_EQ(ui.alert()->message, "\nYou do not have cash to join.");
}

}  // namespace
}  // namespace lumora::testing
