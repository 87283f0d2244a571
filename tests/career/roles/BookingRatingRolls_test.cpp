/*
 * Pins down two booking rolls against scripted draws from the test game's random source.
 * rehearsalBonusRoll turns one real draw into three quarters of it, rounded to hundredths, so the
 * bonus never passes 0.75 times talentTrait5. initialRehearsalRating adds a drawn term to a sum of
 * experience, talents and that bonus, then divides by five and rounds to hundredths. Each TestGame
 * is fresh, so scripted draws are consumed in call order by the roll under test.
 */
#include "career/roles/BookingRatingRolls.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Worked: trait5 10 with a draw of 3.333 gives 0.75 × 3.333 = 2.49975, which rounds to 2.5.
TEST(BookingRatingRolls, TheBonusIsThreeQuartersOfADrawOverTheFifthTrait) {
  const struct {
    std::int64_t trait5;
    double draw, bonus;
  } cases[] = {{1, 1.0, 0.75}, {1, 0.0, 0.0}, {10, 3.333, 2.5}, {7, 7.0, 5.25}, {3, 0.02, 0.02}};
  for (const auto& c : cases) {
    TestGame t;
    t.state().talentTrait5 = c.trait5;
    t.random.reals({c.draw});
    EXPECT_DOUBLE_EQ(rehearsalBonusRoll(t.state(), t.random), c.bonus) << c.trait5 << " " << c.draw;
  }
}

TEST(BookingRatingRolls, EveryBonusHasAtMostTwoDecimals) {
  TestGame t;
  t.state().talentTrait5 = 37;
  // With unscripted draws, each of 200 rolls must stay between 0 and 0.75 × 37 = 27.75 and sit on
  // a whole hundredth.
  for (int i = 0; i < 200; ++i) {
    const double bonus = rehearsalBonusRoll(t.state(), t.random);
    EXPECT_GE(bonus, 0.0);
    EXPECT_LE(bonus, 27.75);
    EXPECT_NEAR(bonus * 100, std::round(bonus * 100), 1e-6);
  }
}

struct RatingCase {
  const char* name;
  std::int64_t trait1, trait2, trait3, trait4;
  double experience, bonus;
  double lo, hi;  // the range of the draw
};

TEST(BookingRatingRolls, TheRatingLandsBetweenAFloorAndAQuarterOfTheTerms) {
  const RatingCase cases[] = {
      // g 50, h 37.5, x 20: (119.5 + u) / 5 with u in 20...29.875.
      {"the worked example", 50, 50, 50, 50, 2'000, 12.0, 20, 29.875},
      {"a new player", 1, 1, 1, 1, 0, 0.5, 0, 0.5625},
      {"experience is not capped, the floor is", 100, 100, 100, 100, 20'000, 0, 75, 93.75},
      {"a floor above the ceiling halves the ceiling", 67, 50, 50, 50, 5'000, 0, 18.78125, 37.5625},
      {"a craft of 100 or more caps at the physique", 80, 120, 120, 120, 50'000, 0, 60, 170},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    GameState& s = t.state();
    s.talentTrait1 = c.trait1;
    s.talentTrait2 = c.trait2;
    s.talentTrait3 = c.trait3;
    s.talentTrait4 = c.trait4;
    s.experiencePoints = c.experience;
    // The expected value is rebuilt here from the same terms: the mean of traits 2 to 4, a
    // hundredth of the experience, three quarters of trait 1, and the bonus.
    const double g = (c.trait2 + c.trait3 + c.trait4) / 3.0;
    const double terms = c.experience / 100 + g + 0.75 * c.trait1 + c.bonus;
    // Scripted draws beyond the range are held at its ends.
    t.random.reals({-1e9, 1e9});
    // The first call takes the low scripted draw and lands on the floor of the range; the second
    // takes the high draw and lands on its ceiling.
    EXPECT_DOUBLE_EQ(initialRehearsalRating(s, t.random, c.bonus),
                     std::round((terms + c.lo) / 5 * 100) / 100);
    EXPECT_DOUBLE_EQ(initialRehearsalRating(s, t.random, c.bonus),
                     std::round((terms + c.hi) / 5 * 100) / 100);
  }
}

TEST(BookingRatingRolls, AHalfHundredthRoundsUp) {
  TestGame t;
  GameState& s = t.state();
  s.talentTrait1 = 50;
  s.talentTrait2 = s.talentTrait3 = s.talentTrait4 = 50;
  s.experiencePoints = 2'000;
  // (119.5 + 29.875) / 5 = 29.875
  t.random.reals({29.875});
  EXPECT_DOUBLE_EQ(initialRehearsalRating(s, t.random, 12.0), 29.88);
}

}  // namespace
}  // namespace lumora
