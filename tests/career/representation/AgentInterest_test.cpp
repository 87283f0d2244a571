/*
 * Tests the weekly rolls that may bring a new talent agent or a new manager who is interested in
 * the player. Each roll happens only in its own weeks and needs enough counted principal roles;
 * the agent's roll also needs a union member. When a gate fails no draw is queued, and every
 * queued draw must be consumed. A success raises the interested count by one, adds a feed line and
 * stores the count.
 */
#include "career/representation/AgentInterest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::TestGame;

struct InterestCase {
  const char* name;
  std::int64_t isSAG, weekNumber, bookedPrincipals;
  double experiencePoints;
  std::vector<std::int64_t> ints;
  bool interested;
};

// Fills the list with two roles that must not count, a background role and a principal still
// invited. It then adds `booked` principal roles alternating between wrapped and booked, and both
// of those states count.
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

TEST(AgentInterest, ATalentAgentMayTakeAnInterestInAUnionMemberEveryTenthWeek) {
  // Week 20 rolls and week 21 does not. At 4,000 experience a draw of 38 passes and 39 fails, the
  // edge of a 39-in-100 chance.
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
    // Every queued draw is used, so a rolled case takes exactly one.
    EXPECT_EQ(t.random.pendingInts(), 0u);
    EXPECT_EQ(t.state().numberOfInterestedTalentAgents, c.interested ? 1 : 0);
    EXPECT_EQ(t.state().myActivityFeed,
              c.interested ? std::vector<std::string>{"A new agent is interested in working with you."}
                           : std::vector<std::string>{});
    EXPECT_EQ(t.store->hasKey("numberOfInterestedTalentAgents"), c.interested);
  }
}

TEST(AgentInterest, AManagerMayTakeAnInterestInWeeks15_30And45) {
  // Weeks 15, 30 and 45 roll, and fifteen roles are needed. A draw of 99 passes at 10,100
  // experience, while 49 fails at 5,000.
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
    // The count starts at 2, so a success must add one rather than set the value.
    EXPECT_EQ(t.state().numberOfInterestedManagers, c.interested ? 3 : 2);
    if (c.interested) {
      EXPECT_EQ(t.state().myActivityFeed,
                std::vector<std::string>{"A new manager is interested in working for you."});
      EXPECT_EQ(t.store->integerForKey("numberOfInterestedManagers"), 3);
    }
  }
}

}  // namespace
}  // namespace lumora
