/*
 * Exercises settleWeeklyCash, the end-of-week pay run. Each test seeds state and game lists, calls
 * it, then checks the PayDay texts, the cash and dues totals in memory and in the store, the
 * earnings rows and the feed. The fixture pins week 30 of 2025 and adds a basic-needs line that
 * costs 50, so most cash totals end 50 short of income. The last test also calls
 * refillWeeklyEnergy and advanceJobContract first, as a week ends.
 */
#include "money/CashSettlement.hpp"

#include <gmock/gmock.h>

#include "week/SummaryFormat.hpp"
#include "week/SummaryTestSupport.hpp"
#include "week/WeeklyUpkeep.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class CashSettlementTest : public SummaryTest {
 protected:
  static constexpr std::int64_t kNow = 30;

  void SetUp() override {
    SummaryTest::SetUp();
    state.weekNumberForTracking = kNow;
    state.yearNumber = 2025;
    game.allWeeklyLineItems.push_back(basicNeedsLineItem(2025));
  }

  // A role whose shoot wrapped last week.
  Audition& addWrappedRole(double payment, double buyout) {
    // Builds a role that passes the payday check: funnel stage 3, with weekToWork one week back.
    // The returned reference points into allAuditionList and is only usable until the next
    // push_back, which may reallocate; the tests change a field at once for that reason.
    Audition role;
    role.filmId = 4;
    role.title = "Short Fuse";
    role.typeOfFilm = 0;
    role.funnelStage = 3;
    role.weekToWork = kNow - 1;
    role.weekReleased = kNow + 8;
    role.payment = payment;
    role.buyout = buyout;
    game.allAuditionList.push_back(role);
    return game.allAuditionList.back();
  }

  Audition& addCommercial(std::int64_t weeksSinceRelease) {
    // Builds a commercial released weeksSinceRelease weeks ago, paying 1,000 at a 0.1 residual
    // rate, so its first residual is 100.
    Audition role;
    role.filmId = 5;
    role.title = "";
    role.typeOfFilm = 2;
    role.funnelStage = 3;
    role.weekToWork = kNow - weeksSinceRelease - 8;
    role.weekReleased = kNow - weeksSinceRelease;
    role.payment = 1'000.0;
    role.residual = 0.1;
    game.allAuditionList.push_back(role);
    return game.allAuditionList.back();
  }
};

TEST_F(CashSettlementTest, PayDayOfAWrappedRole) {
  state.totalCashAvailable = 1'000.0;
  addWrappedRole(10'000.0, 200.0);
  const PayDay payDay = settleWeeklyCash(game);

  EXPECT_EQ(payDay.incomeText + " | " + payDay.expensesText, "$10,200 | $50");
  // 1,000 + 10,000 session + 200 buyout - 50 basic needs = 11,150.
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 11'150.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 11'150.0);
  ASSERT_EQ(game.allWeeklyEarnings.size(), 1u);
  const WeeklyEarnings& row = game.allWeeklyEarnings[0];
  EXPECT_EQ(row.filmTitle, "Short Fuse");
  EXPECT_DOUBLE_EQ(row.sessionEarned, 10'000.0);
  EXPECT_DOUBLE_EQ(row.buyoutEarned, 200.0);
  EXPECT_EQ(row.weekNumberForTracking, kNow);
  EXPECT_TRUE(t.store->hasKey("saveAllWeeklyEarnings"));
}

TEST_F(CashSettlementTest, ARoleIsPaidOnlyInTheWeekAfterItsShoot) {
  // Two weeks after the shoot is too late: no row is written and nothing is saved.
  addWrappedRole(10'000.0, 0.0).weekToWork = kNow - 2;
  settleWeeklyCash(game);
  EXPECT_TRUE(game.allWeeklyEarnings.empty());
  EXPECT_FALSE(t.store->hasKey("saveAllWeeklyEarnings"));
}

// Dues start at 749,999 and two roles are paid. The first is charged 300 on its 10,000 session,
// leaving 9,700 and lifting dues to 750,299, while its 500 buyout is untouched. The second role,
// tested after that, is paid in full.
TEST_F(CashSettlementTest, UnionDuesAreTestedBeforeEachPayment) {
  state.isSAG = 1;
  state.workDuesPaidSAG = 749'999.0;
  addWrappedRole(10'000.0, 500.0);
  addWrappedRole(10'000.0, 0.0);
  settleWeeklyCash(game);
  EXPECT_DOUBLE_EQ(state.workDuesPaidSAG, 750'299.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("workDuesPaidSAG"), 750'299.0);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[0].sessionEarned, 9'700.0);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[0].buyoutEarned, 500.0);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[1].sessionEarned, 10'000.0);
}

// Only the role with a nonzero sourceId pays the 10% agent commission; source 0 is paid in full.
TEST_F(CashSettlementTest, TheAgentTakesItsShareOfTheRolesItBooked) {
  state.agentCommission = 0.1;
  addWrappedRole(10'000.0, 0.0).sourceId = 12;
  addWrappedRole(10'000.0, 0.0).sourceId = 0;
  settleWeeklyCash(game);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[0].sessionEarned, 9'000.0);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[1].sessionEarned, 10'000.0);
}

// Residuals come at four-week steps after release and fall by 2 each step: 100 at week 4, 98 at 8,
// and 100 - 2 × 11 = 78 at 48. Week 52, off-cycle week 6 and the release week itself pay nothing.
TEST_F(CashSettlementTest, CommercialResidualsEveryFourWeeksForAYear) {
  struct Case {
    std::int64_t weeks;
    double residual;  // 0: no payment
  };
  for (const Case& c :
       {Case{4, 100.0}, Case{8, 98.0}, Case{48, 78.0}, Case{52, 0.0}, Case{6, 0.0}, Case{0, 0.0}}) {
    game.allAuditionList.clear();
    game.allWeeklyEarnings.clear();
    addCommercial(c.weeks);
    settleWeeklyCash(game);
    if (c.residual == 0.0) {
      EXPECT_TRUE(game.allWeeklyEarnings.empty()) << c.weeks;
      continue;
    }
    ASSERT_EQ(game.allWeeklyEarnings.size(), 1u) << c.weeks;
    EXPECT_NEAR(game.allWeeklyEarnings[0].residualsEarned, c.residual, 1e-9) << c.weeks;
    EXPECT_EQ(game.allWeeklyEarnings[0].filmType, 2);
  }
}

// Without union membership the 100 residual is paid whole. As a member, 3 of it goes to dues, the
// same rate as the 300 taken from a 10,000 session.
TEST_F(CashSettlementTest, OnlyUnionMembersPayDuesOnCommercialResiduals) {
  addCommercial(4);
  settleWeeklyCash(game);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[0].residualsEarned, 100.0);
  EXPECT_DOUBLE_EQ(state.workDuesPaidSAG, 0.0);

  game.allWeeklyEarnings.clear();
  state.isSAG = 1;
  settleWeeklyCash(game);
  EXPECT_DOUBLE_EQ(game.allWeeklyEarnings[0].residualsEarned, 97.0);
  EXPECT_DOUBLE_EQ(state.workDuesPaidSAG, 3.0);
}

TEST_F(CashSettlementTest, EveryIncomeOfTheWeekAgainstEveryExpense) {
  state.weeklyJobIncome = 300.0;
  state.weeklyJobContractRemaining = 3;
  state.managerCommission = 0.1;
  addCommercial(4);  // a residual of 100
  EquityPayout equity;
  equity.weekNumberForTracking = kNow;
  equity.payOut = 1'000.0;
  game.allEquityPayouts.push_back(equity);
  equity.weekNumberForTracking = kNow - 1;  // paid last week
  game.allEquityPayouts.push_back(equity);
  RoyaltyPayout royalty;
  royalty.weekNumberForTracking = kNow;
  royalty.payout = 500.0;
  game.allRoyaltyPayouts.push_back(royalty);
  Endorsement deal;
  deal.weeksRemaining = 1;
  deal.weeklyPay = 1'000.0;
  game.allEndorsements.push_back(deal);
  deal.weeksRemaining = 0;  // ended
  game.allEndorsements.push_back(deal);
  Child child;
  child.typeOfRelationship = 1;
  child.weeklyFinancialCost = 100.0;
  game.allChildList.push_back(child);
  child.typeOfRelationship = -1;  // abandoned: costs nothing
  game.allChildList.push_back(child);
  WeeklyLineItem income;
  income.amount = 40.0;
  income.isExpense = false;
  game.allWeeklyLineItems.push_back(income);

  const PayDay payDay = settleWeeklyCash(game);
  // 300 job + 40 line + 100 residual + 1,000 equity + 500 royalty + 900 endorsement
  EXPECT_DOUBLE_EQ(payDay.income, 2'840.0);
  // The 150 is 50 basic needs plus 100 for the one child still counted, so cash ends at 2,840 -
  // 150 = 2,690. The endorsement's 1,000 arrives as 900 after the 10% manager commission, and only
  // the residual writes a feed line.
  EXPECT_DOUBLE_EQ(payDay.expenses, 150.0);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 2'690.0);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("You received a residual check for $100"));
}

TEST_F(CashSettlementTest, AWeekWithoutMoneyChangesNothing) {
  game.allWeeklyLineItems.clear();
  state.totalCashAvailable = 75.0;
  const PayDay payDay = settleWeeklyCash(game);
  EXPECT_EQ(payDay.incomeText, "$0");
  EXPECT_EQ(payDay.expensesText, "$0");
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 75.0);
  EXPECT_TRUE(state.myActivityFeed.empty());
}

// The button shows only for a release exactly one week back, and a commercial (type 2) never shows
// it, even then.
TEST_F(CashSettlementTest, TheReleaseButtonIsForLastWeeksReleasesButCommercials) {
  struct Case {
    std::int64_t type;
    std::int64_t released;
    bool shows;
  };
  for (const Case& c : {Case{0, kNow - 1, true}, Case{1, kNow - 1, true}, Case{4, kNow - 1, true},
                        Case{2, kNow - 1, false}, Case{0, kNow - 2, false}, Case{0, kNow, false}}) {
    game.allAuditionList.clear();
    Audition role;
    role.typeOfFilm = c.type;
    role.funnelStage = 3;
    role.weekReleased = c.released;
    role.weekToWork = c.released - 10;
    game.allAuditionList.push_back(role);
    EXPECT_EQ(settleWeeklyCash(game).isReleasingThisWeek, c.shows) << c.type << " " << c.released;
  }
}

// Each call reports the fan change in green or pink, or empty with a default color when zero, and
// resets the counter to 0 for the next week.
TEST_F(CashSettlementTest, TheFansWonThisWeek) {
  struct Case {
    std::int64_t fans;
    const char* text;
    Color color;
  };
  for (const Case& c : {Case{1'250, "+1,250 FANS", palette::greenPaletteUI},
                        Case{-40, "-40 FANS", palette::pinkPaletteUI}, Case{0, "", Color{}}}) {
    state.fansGainedThisWeek = c.fans;
    const PayDay payDay = settleWeeklyCash(game);
    EXPECT_EQ(payDay.fansText, c.text);
    EXPECT_EQ(payDay.fansColor, c.color);
    EXPECT_EQ(state.fansGainedThisWeek, 0);
  }
}

// With one week left, the contract keeps its income and energy cost. Once the countdown reads 0,
// the last 400 is paid (350 after basic needs), and both income and energy cost are zeroed in
// memory and in the store.
TEST_F(CashSettlementTest, TheJobsLastPayEndsItSoItsEnergyIsChargedAsOftenAsItIsPaid) {
  state.weeklyJobIncome = 400.0;
  state.weeklyEnergyCost = 17;
  state.weeklyJobContractRemaining = 1;
  settleWeeklyCash(game);
  EXPECT_DOUBLE_EQ(state.weeklyJobIncome, 400.0) << "a running contract is left alone";
  EXPECT_EQ(state.weeklyEnergyCost, 17);

  state.weeklyJobContractRemaining = 0;  // the countdown of the last week
  state.totalCashAvailable = 0.0;
  settleWeeklyCash(game);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 350.0) << "the last week is paid";
  EXPECT_DOUBLE_EQ(state.weeklyJobIncome, 0.0);
  EXPECT_EQ(state.weeklyEnergyCost, 0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("weeklyJobIncome"), 0.0);
  EXPECT_EQ(t.store->integerForKey("weeklyEnergyCost"), 0);
  EXPECT_TRUE(t.store->hasKey("weeklyEnergyCost"));
}

// Twelve weeks are simulated, with energy reset to 100 each time. An 8-week contract must lower
// energy in exactly 8 weeks and raise cash in exactly 8, totalling 8 × 400 = 3,200 because the
// expense line is cleared.
TEST_F(CashSettlementTest, AnEightWeekJobTakesEnergyInEightWeeksAndPaysInEight) {
  game.allWeeklyLineItems.clear();
  state.weeklyJobIncome = 400.0;
  state.weeklyEnergyCost = 17;
  state.weeklyJobContractRemaining = 8;
  int charged = 0;
  int paid = 0;
  for (int week = 0; week < 12; ++week) {
    // The end of the week, then the summary.
    state.totalEnergyAvailable = 100;
    refillWeeklyEnergy(game);
    advanceJobContract(game);
    charged += state.totalEnergyAvailable < 100 ? 1 : 0;
    const double before = state.totalCashAvailable;
    settleWeeklyCash(game);
    paid += state.totalCashAvailable > before ? 1 : 0;
  }
  EXPECT_EQ(charged, 8);
  EXPECT_EQ(paid, 8);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 3'200.0);
}

}  // namespace
}  // namespace lumora::testing
