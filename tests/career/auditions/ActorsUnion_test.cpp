/*
 * Checks the union rules: which auditions count as booked principal roles, when eligibility
 * reaches 2, and what joinUnion does to cash, membership fields, the weekly dues line and the
 * store. Eligibility comes from unionEligibility first and is then passed to joinUnion, which
 * compares the fee with the cash held at the moment it is called. The last test covers the
 * membership card's union role counts and the residual total.
 */
#include "career/auditions/ActorsUnion.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/auditions/AuditionTestRecords.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::actorRole;
using testing::TestGame;

void addPrincipalRoles(Game& game, std::initializer_list<std::int64_t> stages) {
  // Pre-increment makes the first id 101, which keeps these roles clear of ids 1 and 2 used for
  // the extra roles in the first test.
  std::int64_t id = 100;
  for (std::int64_t stage : stages) game.allAuditionList.push_back(actorRole(++id, stage));
}

std::int64_t duesLines(const Game& game) {
  return std::count_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(),
                       [](const WeeklyLineItem& l) { return l.typeOfExpense == kUnionDuesExpense; });
}

TEST(ActorsUnion, OnlyBookedPrincipalRolesCount) {
  TestGame t;
  addPrincipalRoles(t.game, {kStageInvited, kStageClosed, kStageSubmitted, kStageBooked, kStageWrapped});
  Audition background = actorRole(1, kStageWrapped);
  background.isPrincipal = 0;
  Audition invested = actorRole(2, kStageWrapped);
  invested.didAct = 0;  // counts: the union looks at the role, not at who acted
  t.game.allAuditionList.push_back(background);
  t.game.allAuditionList.push_back(invested);
  // Three count: the Booked and Wrapped roles from the list plus the invested one; the Invited,
  // Closed and Submitted stages and the background role are left out.
  EXPECT_EQ(bookedPrincipalRoleCount(t.game.allAuditionList), 3);
}

TEST(ActorsUnion, EligibilityNeedsBothConditions) {
  struct Case {
    std::initializer_list<std::int64_t> stages;
    double cash;
    std::int64_t eligibility;
  };
  // The cases show that 2 needs both at least three booked or wrapped roles and cash of at least
  // 3000. Two roles with plenty of cash give 1, and so do three roles a cent short. No roles with
  // no cash give 0.
  for (const Case& c : {Case{{kStageBooked, kStageBooked}, 50000.0, 1},
                        Case{{kStageBooked, kStageWrapped, kStageWrapped}, 2999.99, 1},
                        Case{{kStageBooked, kStageWrapped, kStageWrapped}, 3000.0, 2}, Case{{}, 0.0, 0}}) {
    TestGame t;
    addPrincipalRoles(t.game, c.stages);
    t.state().totalCashAvailable = c.cash;
    const std::int64_t eligibility = unionEligibility(t.game).eligibility();
    EXPECT_EQ(eligibility, c.eligibility);
    if (eligibility < 2) {
      // Not eligible comes before the cash check: nothing changes.
      EXPECT_EQ(joinUnion(t.game, eligibility), JoinUnionResult::NotEligible);
      EXPECT_EQ(t.state().isSAG, 0);
      EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, c.cash);
      EXPECT_TRUE(t.game.allWeeklyLineItems.empty());
    }
  }
}

TEST(ActorsUnion, JoiningWithExactlyTheFee) {
  TestGame t;
  addPrincipalRoles(t.game, {kStageBooked, kStageWrapped, kStageWrapped});
  t.state().totalCashAvailable = 3000.0;
  t.state().yearNumber = 2027;
  std::vector<std::string> writes;
  t.game.observeWrites([&](std::string_view key) { writes.emplace_back(key); });

  // Joining with exactly 3000 leaves 0, so cash equal to the fee is accepted.
  ASSERT_EQ(joinUnion(t.game, unionEligibility(t.game).eligibility()), JoinUnionResult::Joined);
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 0.0);
  EXPECT_EQ(t.state().isSAG, 1);
  EXPECT_EQ(t.state().memberSince, 2027);
  ASSERT_EQ(t.game.allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(t.game.allWeeklyLineItems[0], unionDuesLineItem(2027));
  EXPECT_EQ(t.game.allWeeklyLineItems[0].title, "SAU Monthly Dues");
  EXPECT_DOUBLE_EQ(t.game.allWeeklyLineItems[0].amount, 20.0);
  EXPECT_EQ(t.game.allWeeklyLineItems[0].category, 1);
  EXPECT_TRUE(t.game.allWeeklyLineItems[0].isExpense);
  // The expected write order is the dues list first, then cash, then memberSince, then isSAG.
  EXPECT_EQ(writes, (std::vector<std::string>{"saveAllWeeklyLineItems", "totalCashAvailable", "memberSince",
                                              "isSAG"}));
  EXPECT_EQ(t.store->integerForKey("isSAG"), 1);
  EXPECT_EQ(t.store->integerForKey("memberSince"), 2027);
}

TEST(ActorsUnion, CashIsCheckedAgainAtTheMomentOfJoining) {
  TestGame t;
  addPrincipalRoles(t.game, {kStageBooked, kStageBooked, kStageBooked});
  t.state().totalCashAvailable = 5000.0;
  const std::int64_t eligibility = unionEligibility(t.game).eligibility();
  t.state().totalCashAvailable = 1000.0;  // spent elsewhere since the page was built
  // The eligibility passed in was computed at 5000, yet joinUnion compares the fee with the 1000
  // held now and changes nothing.
  EXPECT_EQ(joinUnion(t.game, eligibility), JoinUnionResult::NotEnoughCash);
  EXPECT_EQ(t.state().isSAG, 0);
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 1000.0);
}

TEST(ActorsUnion, DuesLineIsAddedOnce) {
  TestGame t;
  addPrincipalRoles(t.game, {kStageBooked, kStageBooked, kStageBooked});
  t.state().totalCashAvailable = 9000.0;
  // An existing dues line from an earlier year stops a second one. Passing 2 directly skips
  // unionEligibility.
  t.game.allWeeklyLineItems.push_back(unionDuesLineItem(2025));
  EXPECT_EQ(joinUnion(t.game, 2), JoinUnionResult::Joined);
  EXPECT_EQ(duesLines(t.game), 1);
}

TEST(ActorsUnion, MembershipCardCounts) {
  std::vector<Audition> all;
  auto role = [&](std::int64_t stage, std::int64_t isUnion, std::int64_t isPrincipal) {
    Audition a = actorRole(static_cast<std::int64_t>(all.size()) + 1, stage);
    a.isUnion = isUnion;
    a.isPrincipal = isPrincipal;
    all.push_back(a);
  };
  role(kStageBooked, 1, 1);
  role(kStageWrapped, 1, 0);
  role(kStageWrapped, 1, 1);
  role(kStageInvited, 1, 1);
  role(kStageClosed, 1, 1);
  role(kStageWrapped, 0, 1);  // non-union principal: in neither count
  // unionRoleCount takes union roles that are booked or wrapped whatever isPrincipal is (3 here).
  // unionPrincipalRoleCount also needs isPrincipal (2).
  EXPECT_EQ(unionRoleCount(all), 3);
  EXPECT_EQ(unionPrincipalRoleCount(all), 2);

  std::vector<WeeklyEarnings> payments(3);
  payments[0].residualsEarned = 120.5;
  payments[1].residualsEarned = 0;
  payments[2].residualsEarned = 30;
  // 120.5 + 0 + 30 = 150.5, and an empty list sums to 0.
  EXPECT_DOUBLE_EQ(totalResidualsPaid(payments), 150.5);
  EXPECT_DOUBLE_EQ(totalResidualsPaid({}), 0.0);
}

}  // namespace
}  // namespace lumora
