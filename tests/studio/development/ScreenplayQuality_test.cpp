#include "studio/development/ScreenplayQuality.hpp"

#include <gtest/gtest.h>

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class ScreenplayQualityTest : public SummaryTest {};

TEST_F(ScreenplayQualityTest, LuckAroundTheMeanOfTraitsAndExperience) {
  struct Case {
    std::int64_t t4, t9;
    double experience;
    std::vector<std::int64_t> draws;
    std::int64_t quality;
  };
  const Case cases[] = {
      // The least of the traits and the level counts once more: (40 + 60 + 20 + 20) / 4 = 35.
      {40, 60, 2'099.9, {5}, 35},
      {40, 60, 2'099.9, {0}, 30},
      {40, 60, 2'099.9, {10}, 40},
      // The level stops at 100; a master writer is not capped at 100.
      {100, 100, 50'000.0, {10}, 105},
      {100, 100, 50'000.0, {0}, 95},
      // A roll of 0 or less is replaced by 1 to 5.
      {1, 1, 0.0, {0, 0}, 1},
      {1, 1, 0.0, {0, 4}, 5},
      {1, 1, 0.0, {5, 2}, 3},
      {1, 1, 0.0, {10}, 5},  // a lucky roll of 5 stands
  };
  for (const Case& c : cases) {
    state.talentTrait4 = c.t4;
    state.talentTrait9 = c.t9;
    state.experiencePoints = c.experience;
    for (std::int64_t draw : c.draws) random.ints({draw});
    EXPECT_EQ(screenplayQualityRoll(game), c.quality) << c.t4 << "/" << c.t9 << "/" << c.experience;
  }
}

}  // namespace
}  // namespace lumora::testing
