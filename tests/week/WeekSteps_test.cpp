#include "week/WeekSteps.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using Names = std::vector<std::string>;

Names namesOf(WeekHalf half) {
  Names names;
  for (const WeekStep* step : weekStepsOf(half)) names.push_back(step->name);
  return names;
}

TEST(WeekSteps, EveryStepHasItsOwnKeyAndTheTableRunsInTheRulesOrder) {
  const WeekSteps& table = weekStepTable();
  std::set<WeekOrder> keys;
  for (const WeekStep& step : table) EXPECT_TRUE(keys.insert(step.order).second) << step.name;
  // Every key has its step: a key without one is a rule that was dropped.
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(WeekOrder::RealEstateIndex) + 1);

  EXPECT_EQ(namesOf(WeekHalf::EndWeek),
            (Names{"audition funnel and releases", "weekly energy", "job contract", "talent agent interest",
                   "manager interest", "film award nominations", "television award nominations",
                   "bankable stars drift", "week counters"}));
  EXPECT_EQ(namesOf(WeekHalf::SummaryLoads),
            (Names{"summary film id", "syndication", "energy display", "cash settlement", "acting classes",
                   "agent bookings", "television renewals", "screenplays", "film popularity",
                   "studio cast replies", "security check", "random events", "activity feed",
                   "release and award buttons", "expired endorsements"}));
  EXPECT_EQ(namesOf(WeekHalf::SummaryAppears), (Names{"free energy question", "family and partner"}));
  EXPECT_EQ(namesOf(WeekHalf::SummaryCloses), (Names{"real-estate index"}));
}

TEST(WeekSteps, TheRunnerWalksOneHalfInOrderAndTellsTheObserver) {
  testing::TestGame t;
  WeekOutcome outcome;
  Names seen;
  runWeekHalf(t.game, WeekHalf::EndWeek, outcome, [&](const WeekStep& step, bool finished) {
    seen.push_back(std::string(finished ? "after " : "before ") + step.name);
  });
  ASSERT_EQ(seen.size(), 2 * namesOf(WeekHalf::EndWeek).size());
  EXPECT_EQ(seen.front(), "before audition funnel and releases");
  EXPECT_EQ(seen[1], "after audition funnel and releases");
  EXPECT_EQ(seen.back(), "after week counters");
  EXPECT_EQ(t.state().weekNumber, 2);
}

}  // namespace
}  // namespace lumora
