/*
 * Checks that payForTitle takes union dues and the agent's commission from a gross payment and
 * records the net as one earnings row. Each case runs on a fresh game with a 10 % commission rate
 * and week 40 of 2025. A gross of 1,000 plus a buyout of 50 is paid into the session, residuals or
 * royalty column. Dues of 3 % apply only to a union member below kUnionDuesCap and are added to
 * workDuesPaidSAG; in these cases commission is taken only when the source id is 4.
 */
#include "money/Payments.hpp"

#include <gtest/gtest.h>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

TEST(Payments, DuesUntilTheCapThenTheAgentsCommissionThenOneEarningsRow) {
  struct Case {
    const char* name;
    std::int64_t isSAG;
    double duesPaid;
    std::int64_t sourceId;
    PaymentColumn column;
    double net;
    double duesAfter;
  };
  // Net amounts traced from 1,000: 1,000 − 30 dues = 970. At the cap or outside the union nothing
  // is taken. With source 4 both are taken: 1,000 − 30 − 100 = 870.
  const Case cases[] = {
      {"a union member pays 3 %", 1, 0.0, 0, PaymentColumn::Session, 970.0, 30.0},
      {"no dues once the cap is reached", 1, kUnionDuesCap, 0, PaymentColumn::Residuals, 1'000.0,
       kUnionDuesCap},
      {"no dues outside the union", 0, 0.0, 0, PaymentColumn::Royalty, 1'000.0, 0.0},
      {"the agent's part pays commission too", 1, 0.0, 4, PaymentColumn::Royalty, 870.0, 30.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game per case, so the earnings list starts empty and exactly one row is expected after
    // each payment.
    TestGame t;
    t.state().isSAG = c.isSAG;
    t.state().workDuesPaidSAG = c.duesPaid;
    t.state().agentCommission = 0.1;
    t.state().weekNumberForTracking = 40;
    t.state().yearNumber = 2025;
    // Film 7, titled Blue Hour, is paid 1,000 gross into c.column with a buyout of 50; the
    // returned reference is read while the one-row list stays unchanged.
    const WeeklyEarnings& row = payForTitle(t.game, {7, "Blue Hour", 1, c.sourceId, 1'000.0, c.column, 50.0});
    ASSERT_EQ(t.game.allWeeklyEarnings.size(), 1u);
    EXPECT_EQ(row.filmId, 7);
    EXPECT_EQ(row.filmTitle, "Blue Hour");
    EXPECT_EQ(row.weekNumberForTracking, 40);
    const bool session = c.column == PaymentColumn::Session;
    EXPECT_DOUBLE_EQ(row.sessionEarned, session ? c.net : 0.0);
    EXPECT_DOUBLE_EQ(row.buyoutEarned, session ? 50.0 : 0.0);  // a buyout goes with a session fee only
    EXPECT_DOUBLE_EQ(row.residualsEarned, c.column == PaymentColumn::Residuals ? c.net : 0.0);
    EXPECT_DOUBLE_EQ(row.royaltyEarned, c.column == PaymentColumn::Royalty ? c.net : 0.0);
    // The dues taken are added to what was already paid, and the total stays at the cap when the
    // cap was already reached.
    EXPECT_DOUBLE_EQ(t.state().workDuesPaidSAG, c.duesAfter);
  }
}

}  // namespace
}  // namespace lumora
