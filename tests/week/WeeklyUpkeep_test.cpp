#include "week/WeeklyUpkeep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::TestGame;
using testing::WriteLog;

ActingClass runningClass(std::int64_t energyCost, std::int64_t weeksRemaining) {
  ActingClass c{};
  c.energyCost = energyCost;
  c.weeksRemaining = weeksRemaining;
  return c;
}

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
  advanceJobContract(t.game);
  EXPECT_EQ(s.weeklyJobContractRemaining, 0);
  EXPECT_DOUBLE_EQ(s.weeklyJobIncome, 300);
  EXPECT_EQ(s.weeklyEnergyCost, 12);
  EXPECT_EQ(log.keys, (std::vector<std::string>{"weeklyJobContractRemaining", "totalCashAvailable",
                                                "weeklyJobIncome", "weeklyEnergyCost"}));
  advanceJobContract(t.game);
  EXPECT_EQ(s.weeklyJobContractRemaining, 0);
  EXPECT_DOUBLE_EQ(s.weeklyJobIncome, 0);
  EXPECT_EQ(s.weeklyEnergyCost, 0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("weeklyJobIncome"), 0);
  EXPECT_EQ(t.store->integerForKey("weeklyEnergyCost"), 0);
}

struct InterestCase {
  const char* name;
  std::int64_t isSAG, weekNumber, bookedPrincipals;
  double experiencePoints;
  std::vector<std::int64_t> ints;
  bool interested;
};

void givePrincipalRoles(Game& game, std::int64_t booked) {
  Audition role = nightShiftRole();
  // Roles that do not count: a background one and a principal one still at its audition.
  Audition background = role;
  background.isPrincipal = 0;
  background.funnelStage = kStageWrapped;
  Audition invited = role;
  invited.funnelStage = kStageInvited;
  game.allAuditionList = {background, invited};
  for (std::int64_t i = 0; i < booked; ++i) {
    role.funnelStage = i % 2 ? kStageBooked : kStageWrapped;
    game.allAuditionList.push_back(role);
  }
}

TEST(WeeklyUpkeep, ATalentAgentMayTakeAnInterestInAUnionMemberEveryTenthWeek) {
  const InterestCase cases[] = {
      {"a chance of 39 in 100 at level 40: in", 1, 20, 5, 4'000, {38}, true},
      {"a chance of 39 in 100 at level 40: out", 1, 20, 5, 4'000, {39}, false},
      {"week 21 has no roll", 1, 21, 5, 4'000, {}, false},
      {"four principal roles are not enough", 1, 20, 4, 1'000'000, {}, false},
      {"not a union member", 0, 20, 9, 1'000'000, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.state().isSAG = c.isSAG;
    t.state().weekNumber = c.weekNumber;
    t.state().experiencePoints = c.experiencePoints;
    givePrincipalRoles(t.game, c.bookedPrincipals);
    for (std::int64_t v : c.ints) t.random.ints({v});
    rollTalentAgentInterest(t.game);
    EXPECT_EQ(t.random.pendingInts(), 0u);
    EXPECT_EQ(t.state().numberOfInterestedTalentAgents, c.interested ? 1 : 0);
    EXPECT_EQ(t.state().myActivityFeed,
              c.interested ? std::vector<std::string>{"A new agent is interested in working with you."}
                           : std::vector<std::string>{});
    EXPECT_EQ(t.store->hasKey("numberOfInterestedTalentAgents"), c.interested);
  }
}

TEST(WeeklyUpkeep, AManagerMayTakeAnInterestInWeeks15_30And45) {
  const InterestCase cases[] = {
      {"week 45, fifteen roles", 1, 45, 15, 10'100, {99}, true},
      {"week 30, the roll at the level fails", 1, 30, 15, 5'000, {49}, false},
      {"week 20 has no roll", 1, 20, 15, 10'100, {}, false},
      {"fourteen roles are not enough", 1, 15, 14, 10'100, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.state().isSAG = c.isSAG;
    t.state().weekNumber = c.weekNumber;
    t.state().experiencePoints = c.experiencePoints;
    t.state().numberOfInterestedManagers = 2;
    givePrincipalRoles(t.game, c.bookedPrincipals);
    for (std::int64_t v : c.ints) t.random.ints({v});
    rollManagerInterest(t.game);
    EXPECT_EQ(t.random.pendingInts(), 0u);
    EXPECT_EQ(t.state().numberOfInterestedManagers, c.interested ? 3 : 2);
    if (c.interested) {
      EXPECT_EQ(t.state().myActivityFeed,
                std::vector<std::string>{"A new manager is interested in working for you."});
      EXPECT_EQ(t.store->integerForKey("numberOfInterestedManagers"), 3);
    }
  }
}

Bankable star(std::int64_t id, std::int64_t rating) {
  Bankable b{};
  b.id = id;
  b.rating = rating;
  b.lastWeekRating = 50;
  return b;
}

TEST(WeeklyUpkeep, EveryTwelfthWeekOneStarInTenDriftsWithinOneToAHundred) {
  TestGame t;
  t.game.listOfBankableStars = {star(1, 98), star(2, 3), star(3, 60), star(4, 60)};
  t.state().weekNumberForTracking = 24;
  // Star 1 moves +5, star 2 moves -5, star 3 stays, star 4 moves by 0.
  t.random.ints({1, 10, 1, 0, 0, 1, 5});
  driftBankableRatings(t.game);
  const auto& stars = t.game.listOfBankableStars;
  EXPECT_EQ(stars[0].rating, 100);
  EXPECT_EQ(stars[0].lastWeekRating, 98);
  EXPECT_EQ(stars[1].rating, 1);
  EXPECT_EQ(stars[1].lastWeekRating, 3);
  EXPECT_EQ(stars[2].rating, 60);
  EXPECT_EQ(stars[2].lastWeekRating, 50);
  EXPECT_EQ(stars[3].rating, 60);
  EXPECT_EQ(stars[3].lastWeekRating, 60);
  EXPECT_EQ(t.random.pendingInts(), 0u);
  EXPECT_TRUE(t.store->hasKey("saveListOfBankableStars"));
}

TEST(WeeklyUpkeep, OtherWeeksLeaveTheStarsAndTheirKeyAlone) {
  for (std::int64_t week : {13, 25, 1}) {
    TestGame t;
    t.state().weekNumberForTracking = week;
    const auto before = t.game.listOfBankableStars;
    driftBankableRatings(t.game);
    EXPECT_EQ(t.game.listOfBankableStars, before);
    EXPECT_FALSE(t.store->hasKey("saveListOfBankableStars"));
  }
}

}  // namespace
}  // namespace lumora
