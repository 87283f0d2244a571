/*
 * Checks overallTalentScore against a table of five trait values and an experience total,
 * including negative, not-a-number and extreme experience.
 */
#include "state/TalentScore.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace lumora {
namespace {

// Sets the traits through kTalentTraits, an array of pointers to GameState members, so the five
// values follow that array's order.
GameState withTraits(std::array<std::int64_t, 5> traits, double experience) {
  GameState s;
  for (std::size_t i = 0; i < 5; ++i) s.*kTalentTraits[i] = traits[i];
  s.experiencePoints = experience;
  return s;
}

TEST(OverallTalentScore, CountsTheWeakestTraitAndTheExperienceLevelTwice) {
  struct Case {
    std::array<std::int64_t, 5> traits;
    double experience;
    std::int64_t score;
  };
  const double big = std::numeric_limits<double>::max();
  // Rows follow (trait sum + low + xp) / 7 with integer division, where xp is experience / 100 cut
  // toward zero and held at 100, and low is the lesser of the weakest trait and xp:
  // 100,100,100,100,10 at 10000 gives (410 + 10 + 100) / 7 = 74.
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, 0.0, 0},            // low 0, xp 0: 5 / 7
      {{50, 50, 50, 50, 50}, 2'550.0, 42},  // (250 + 25 + 25) / 7
      {{100, 100, 100, 100, 100}, 10'100.0, 100},
      {{100, 100, 100, 100, 100}, 1e9, 100},
      {{100, 100, 100, 100, 10}, 10'000.0, 74},    // (410 + 10 + 100) / 7
      {{100, 100, 100, 100, 100}, 9'999.0, 99},    // (500 + 99 + 99) / 7
      {{200, 200, 200, 200, 200}, 20'000.0, 171},  // low capped at 100: 1200 / 7
      {{10, 10, 10, 10, 10}, -250.0, 6},           // (50 - 2 - 2) / 7
      {{10, 10, 10, 10, 10}, std::nan(""), 7},     // not a number counts as none
      {{10, 10, 10, 10, 10}, -big, (2 * (std::numeric_limits<std::int64_t>::min() / 100) + 50) / 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overallTalentScore(withTraits(c.traits, c.experience)), c.score) << c.experience;
  }
}

}  // namespace
}  // namespace lumora
