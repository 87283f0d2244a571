/*
 * Runs payBoxOfficeShares over a table of role shapes and checks three things: the payout rows it
 * appends, the activity-feed lines it writes and the flags it returns. The share is a percent of
 * the gross, and the commission is taken only when the gross exceeds the budget. For example, 10%
 * of 8,000,000 is 800,000; the manager keeps 10% of that, 80,000, and 720,000 is paid. A 2,000,000
 * gross against a 5,000,000 budget pays 200,000 with no cut.
 */
#include "money/BoxOfficePayouts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::releasedFilm;
using testing::TestGame;

// One table row. It holds the role's principal flag, its equity and royalty percents, the film's
// budget and gross, and the commission rates, then the exact rows and feed lines the call must
// leave behind.
struct PayoutCase {
  const char* name;
  std::int64_t isPrincipal;
  double equity;
  double royalty;
  double budget;
  double gross;
  double managerCommission;
  double agentCommission;
  std::vector<EquityPayout> equityPayouts;
  std::vector<RoyaltyPayout> royaltyPayouts;
  std::vector<std::string> feed;  // newest first
};

// Paid at the end of week 40 of 2026, for the summary of week 41; manager 12 and agent 5 signed.
constexpr std::int64_t kNow = 40;

// Builds the expected equity row for the summary week kNow + 1. Type and source vary by case: the
// directed-and-produced film expects type 3 with source -1, and no cut despite a 10% manager rate.
EquityPayout equity(double payOut, std::int64_t type, std::int64_t source, double cut) {
  return {107, 7, 2026, kNow + 1, payOut, type, source, cut};
}

// Builds the expected box office royalty row, which stores the gross beside the payout. For
// example, 2% of 100,000,000 is 2,000,000; the agent takes 15%, 300,000, and 1,700,000 is paid.
RoyaltyPayout boxOfficeRoyalty(double payout, double cut, double gross) {
  return {107, 7, 2026, kNow + 1, payout, 0, 5, cut, gross, 0, ""};
}

TEST(BoxOfficePayouts, TheEndOfACinemaRunPaysTheSharesOfTheGross) {
  setCurrentLocale("en_US");
  const PayoutCase cases[] = {
      {"an investment that did not earn its budget back: no cut",
       0,
       10,
       0,
       5'000'000,
       2'000'000,
       0.1,
       0,
       {equity(200'000, 0, 12, 0)},
       {},
       {"You received a $200K payout for your investment in Night Shift"}},
      {"an investment beyond its budget: the manager's cut",
       0,
       10,
       0,
       5'000'000,
       8'000'000,
       0.1,
       0,
       {equity(720'000, 0, 12, 80'000)},
       {},
       {"You received a $720K payout for your investment in Night Shift"}},
      {"a film the player directed and produced",
       2,
       100,
       0,
       5'000'000,
       8'000'000,
       0.1,
       0,
       {equity(8'000'000, 3, -1, 0)},
       {},
       {"You received $8M in box office earnings for directing and producing Night Shift"}},
      {"an acted role with a royalty: the agent's cut",
       1,
       0,
       2,
       30'000'000,
       100'000'000,
       0,
       0.15,
       {},
       {boxOfficeRoyalty(1'700'000, 300'000, 100'000'000)},
       {"You received a box office royalty of $1.7M for Night Shift ($100M gross)"}},
      {"a royalty that did not earn the budget back",
       1,
       0,
       2,
       30'000'000,
       10'000'000,
       0,
       0.15,
       {},
       {boxOfficeRoyalty(200'000, 0, 10'000'000)},
       {"You received a box office royalty of $200K for Night Shift ($10M gross)"}},
      {"no box office at all still pays and says so",
       0,
       10,
       0,
       5'000'000,
       0,
       0.1,
       0,
       {equity(0, 0, 12, 0)},
       {},
       {"You received a $0 payout for your investment in Night Shift"}},
      {"both shares: one id, the royalty's line on top",
       0,
       10,
       1,
       5'000'000,
       2'000'000,
       0,
       0,
       {equity(200'000, 0, 12, 0)},
       {boxOfficeRoyalty(20'000, 0, 2'000'000)},
       {"You received a box office royalty of $20K for Night Shift ($2M gross)",
        "You received a $200K payout for your investment in Night Shift"}},
      {"neither share: nothing", 1, 0, 0, 5'000'000, 2'000'000, 0.1, 0.1, {}, {}, {}},
      {"a gross that is not a number pays 0",
       0,
       10,
       0,
       5'000'000,
       std::nan(""),
       0.1,
       0,
       {equity(0, 0, 12, 0)},
       {},
       {"You received a $0 payout for your investment in Night Shift"}},
  };
  // Each case gets its own TestGame, so rows and feed lines from one case cannot leak into the
  // next. SCOPED_TRACE tags any failure with the case name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.state().weekNumberForTracking = kNow;
    t.state().yearNumber = 2026;
    t.state().managerCommission = c.managerCommission;
    t.state().agentCommission = c.agentCommission;
    // Manager 11 is listed first, but the rows expect source 12, the one marked signed, so the
    // test shows which manager is credited.
    Manager offered{};
    offered.id = 11;
    Manager manager{};
    manager.id = 12;
    manager.isSigned = 1;
    t.game.allManagers = {offered, manager};
    TalentAgent agent{};
    agent.id = 5;
    agent.isSigned = 1;
    t.game.allTalentAgents = {agent};
    Audition role = nightShiftRole();
    role.isPrincipal = c.isPrincipal;
    role.equityPercentage = c.equity;
    role.royalty = c.royalty;
    role.budget = c.budget;
    const BoxOfficePayoutsAdded added = payBoxOfficeShares(t.game, releasedFilm(role, 7, 70, 50), c.gross);
    EXPECT_EQ(t.game.allEquityPayouts, c.equityPayouts);
    EXPECT_EQ(t.game.allRoyaltyPayouts, c.royaltyPayouts);
    EXPECT_EQ(t.state().myActivityFeed, c.feed);
    // The returned flags must mirror the rows: the case with neither share expects both flags
    // false and nothing in the feed.
    EXPECT_EQ(added.equity, !c.equityPayouts.empty());
    EXPECT_EQ(added.royalty, !c.royaltyPayouts.empty());
  }
  // Resets the locale so later tests do not inherit en_US money formatting.
  setCurrentLocale("");
}

// With no manager or agent in the game, the rows carry source 0, yet both commissions apply. A 10%
// stake of 10,000,000 is 1,000,000, of which 10% is 100,000; a 1% royalty is 100,000, of which 20%
// is 20,000.
TEST(BoxOfficePayouts, WithNobodySignedTheSourceIs0AndTheCutIsStillTaken) {
  TestGame t;
  t.state().weekNumberForTracking = kNow;
  t.state().yearNumber = 2026;
  t.state().managerCommission = 0.1;
  t.state().agentCommission = 0.2;
  Audition role = nightShiftRole();
  role.equityPercentage = 10;
  role.royalty = 1;
  payBoxOfficeShares(t.game, releasedFilm(role, 7, 70, 50), 10'000'000);
  ASSERT_EQ(t.game.allEquityPayouts.size(), 1u);
  EXPECT_EQ(t.game.allEquityPayouts[0].sourceId, 0);
  EXPECT_DOUBLE_EQ(t.game.allEquityPayouts[0].managerEarnings, 100'000);
  ASSERT_EQ(t.game.allRoyaltyPayouts.size(), 1u);
  EXPECT_EQ(t.game.allRoyaltyPayouts[0].sourceId, 0);
  EXPECT_DOUBLE_EQ(t.game.allRoyaltyPayouts[0].agentEarnings, 20'000);
}

}  // namespace
}  // namespace lumora
