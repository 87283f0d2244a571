/*
 * Checks driftRealEstateIndex, which adds a scripted drift to the index and writes the result to
 * the store.
 */
#include "life/lifestyle/LifestyleWeek.hpp"

#include <gtest/gtest.h>

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using LifestyleWeekTest = SummaryTest;

TEST_F(LifestyleWeekTest, TheRealEstateIndexDriftsWithinItsBounds) {
  struct Case {
    double index;
    double drift;
    double after;
  };
  for (const Case& c : {Case{0.505, -0.0051, 0.51}, Case{1.495, 0.005, 1.49}, Case{1.0, 0.01, 1.01},
                        Case{1.0, -0.01, 0.99}}) {
    state.realEstateIndex = c.index;
    random.reals({c.drift});
    driftRealEstateIndex(game);
    EXPECT_DOUBLE_EQ(state.realEstateIndex, c.after) << c.index << " " << c.drift;
    EXPECT_DOUBLE_EQ(t.store->doubleForKey("realEstateIndex"), c.after);
  }
}

}  // namespace
}  // namespace lumora::testing
