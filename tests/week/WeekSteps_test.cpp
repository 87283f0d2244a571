/*
 * Tests the week step table and its runner. Every WeekOrder key up to RealEstateIndex has exactly
 * one step. The steps fall into four halves, whose names are listed in the order they run.
 * orderWeekSteps merges lists of steps into key order and throws std::logic_error on any ambiguous
 * row. runWeekHalf runs one half and calls an observer before and after each step.
 */
#include "week/WeekSteps.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using Names = std::vector<std::string>;

// Lists one half's step names in the order weekStepsOf returns them.
Names namesOf(WeekHalf half) {
  Names names;
  for (const WeekStep* step : weekStepsOf(half)) names.push_back(step->name);
  return names;
}

TEST(WeekSteps, EveryStepHasItsOwnKeyAndTheTableRunsInTheRulesOrder) {
  const WeekSteps& table = weekStepTable();
  std::set<WeekOrder> keys;
  // insert returns false for a key already in the set, which flags a step sharing its key.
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

// Each subsystem hands its rows in its own order; the table puts them in the keys' order and
// refuses rows that would make the order ambiguous.
TEST(WeekSteps, TheTableOrdersTheSubsystemsRowsAndRefusesAmbiguousOnes) {
  // The steps do nothing, since only their order is under test.
  const auto none = [](Game&, WeekOutcome&) {};
  const WeekStep energy{"weekly energy", WeekHalf::EndWeek, WeekOrder::WeeklyEnergy, none};
  const WeekStep funnel{"audition funnel and releases", WeekHalf::EndWeek, WeekOrder::AuditionFunnel, none};
  const WeekStep index{"real-estate index", WeekHalf::SummaryCloses, WeekOrder::RealEstateIndex, none};
  Names ordered;
  // The parts come in as real-estate index and weekly energy, an empty part, then the audition
  // funnel. The result follows the keys' order, and the empty part adds nothing.
  for (const WeekStep& step : orderWeekSteps({{index, energy}, {}, {funnel}})) ordered.push_back(step.name);
  EXPECT_EQ(ordered, (Names{"audition funnel and releases", "weekly energy", "real-estate index"}));

  struct Case {
    const char* what;
    std::vector<WeekSteps> parts;
  };
  // Three refusals: two steps with the same key, one name used with two keys, and WeekCounters, an
  // EndWeek key, placed in SummaryLoads.
  const Case refused[] = {
      {"one key twice", {{energy}, {{"other", WeekHalf::EndWeek, WeekOrder::WeeklyEnergy, none}}}},
      {"one name twice", {{energy}, {{"weekly energy", WeekHalf::EndWeek, WeekOrder::JobContract, none}}}},
      {"a key in another half", {{{"late", WeekHalf::SummaryLoads, WeekOrder::WeekCounters, none}}}},
  };
  for (const Case& c : refused) EXPECT_THROW(orderWeekSteps(c.parts), std::logic_error) << c.what;
}

TEST(WeekSteps, TheRunnerWalksOneHalfInOrderAndTellsTheObserver) {
  testing::TestGame t;
  WeekOutcome outcome;
  Names seen;
  // The observer gets false before a step runs and true after it finishes.
  runWeekHalf(t.game, WeekHalf::EndWeek, outcome, [&](const WeekStep& step, bool finished) {
    seen.push_back(std::string(finished ? "after " : "before ") + step.name);
  });
  // Two calls for each EndWeek step.
  ASSERT_EQ(seen.size(), 2 * namesOf(WeekHalf::EndWeek).size());
  EXPECT_EQ(seen.front(), "before audition funnel and releases");
  EXPECT_EQ(seen[1], "after audition funnel and releases");
  EXPECT_EQ(seen.back(), "after week counters");
  // A fresh game starts in week 1, and running EndWeek's week counters step moves it to week 2.
  EXPECT_EQ(t.state().weekNumber, 2);
}

}  // namespace
}  // namespace lumora
