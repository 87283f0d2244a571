/*
 * Tests two weekly upkeep steps, giving each case its own TestGame. refillWeeklyEnergy resets
 * energy to the larger of what is left and the maximum, takes off the week's commitments and
 * stores the result. advanceJobContract counts a contract down and clears its income and energy
 * cost on the call after the count reaches zero.
 */
#include "week/WeeklyUpkeep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::TestGame;
using testing::WriteLog;

// Sets only the cost and the weeks left; everything else is value-initialised.
ActingClass runningClass(std::int64_t energyCost, std::int64_t weeksRemaining) {
  ActingClass c{};
  c.energyCost = energyCost;
  c.weeksRemaining = weeksRemaining;
  return c;
}

// Traced: max(20, 100) - 12 - 10 = 78, and max(350, 100) - 22 = 328. Classes with 0 or -1 weeks
// left cost nothing. 100 - (1 + 2 + 3 + 4 + 5 + 6 + 7) = 72. 100 - 110 is floored at 0.
TEST(WeeklyUpkeep, TheRefillTakesTheWeeksCommitmentsFromTheLargerOfLeftAndMaximum) {
  const struct {
    const char* name;
    std::int64_t available, max, job, security, endorsements, children, studio;
    std::vector<ActingClass> classes;
    std::int64_t expected;
  } cases[] = {
      {"a job and a class", 20, 100, 12, 0, 0, 0, 0, {runningClass(10, 3)}, 78},
      {"a bonus above the maximum carries over", 350, 100, 12, 0, 0, 0, 0, {runningClass(10, 3)}, 328},
      {"a finished class costs nothing",
       0,
       100,
       0,
       0,
       0,
       0,
       0,
       {runningClass(10, 0), runningClass(5, -1)},
       100},
      {"every commitment counts", 0, 100, 1, 2, 3, 4, 5, {runningClass(6, 1), runningClass(7, 9)}, 72},
      {"never below 0", 0, 100, 60, 0, 30, 20, 0, {}, 0},
  };
  for (const auto& c : cases) {
    // A fresh game for each case, so no energy or class carries over from the case before.
    TestGame t;
    GameState& s = t.state();
    s.totalEnergyAvailable = c.available;
    s.totalEnergyMax = c.max;
    s.weeklyEnergyCost = c.job;
    s.securityConcernEnergyLoss = c.security;
    s.endorsementWeeklyEnergyCost = c.endorsements;
    s.childEnergyCost = c.children;
    s.openStudioEnergyCost = c.studio;
    t.game.allActingClassList = c.classes;
    refillWeeklyEnergy(t.game);
    EXPECT_EQ(s.totalEnergyAvailable, c.expected) << c.name;
    EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), c.expected) << c.name;
  }
}

TEST(WeeklyUpkeep, AJobContractCountsDownThenClearsAWeekLater) {
  TestGame t;
  GameState& s = t.state();
  s.weeklyJobContractRemaining = 1;
  s.weeklyJobIncome = 300;
  s.weeklyEnergyCost = 12;
  s.totalCashAvailable = 55;
  WriteLog log(t.game);
  // The first call takes the count from 1 to 0 but keeps the income and cost. It writes the count,
  // the cash, the income and the cost, in that order.
  advanceJobContract(t.game);
  EXPECT_EQ(s.weeklyJobContractRemaining, 0);
  EXPECT_DOUBLE_EQ(s.weeklyJobIncome, 300);
  EXPECT_EQ(s.weeklyEnergyCost, 12);
  EXPECT_EQ(log.keys, (std::vector<std::string>{"weeklyJobContractRemaining", "totalCashAvailable",
                                                "weeklyJobIncome", "weeklyEnergyCost"}));
  // Called again with the count already at 0, it clears the income and the energy cost and stores
  // both.
  advanceJobContract(t.game);
  EXPECT_EQ(s.weeklyJobContractRemaining, 0);
  EXPECT_DOUBLE_EQ(s.weeklyJobIncome, 0);
  EXPECT_EQ(s.weeklyEnergyCost, 0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("weeklyJobIncome"), 0);
  EXPECT_EQ(t.store->integerForKey("weeklyEnergyCost"), 0);
}

}  // namespace
}  // namespace lumora
