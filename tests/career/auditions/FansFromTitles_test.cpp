/*
 * Tests how titles win fans. fanMultiplier steps up with the fan count. titleFanGain draws a base
 * from a range chosen by the budget, then multiplies it by the multiplier, the score, the week
 * factor and the agent bonus, dropping the fraction. settleWeeklyFans adds the week's gain to the
 * fan and follower totals and stores both. releaseTitle grants fans only when isPrincipal is
 * exactly 1. Draws are scripted through t.random.
 */
#include "career/auditions/FansFromTitles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "career/auditions/Releases.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::releasedFilm;
using testing::TestGame;

// The steps sit just above each power of ten: 100 stays at 1.0 while 101 reaches 1.1, and anything
// above 100,000,000 is 1.7. The case of −1 pins that a negative count also yields 1.7.
TEST(FansFromTitles, TheMultiplierGrowsATenthForEachTenfold) {
  const struct {
    std::int64_t fans;
    double multiplier;
  } cases[] = {{0, 1.0},          {100, 1.0},         {101, 1.1},         {1'000, 1.1},
               {1'001, 1.2},      {10'001, 1.3},      {100'001, 1.4},     {1'000'001, 1.5},
               {10'000'001, 1.6}, {100'000'000, 1.6}, {100'000'001, 1.7}, {-1, 1.7}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(fanMultiplier(c.fans), c.multiplier) << c.fans;
}

// The bands are closed at their top. 10,001 still draws 0 to 20, while 10,002 opens 0 to 200.
// Budgets above 6,000,000,000 and negative budgets fall to 0 to 14.
TEST(FansFromTitles, TheBudgetChoosesTheRangeOfTheDraw) {
  const struct {
    std::int64_t budget;
    double lo, hi;
  } cases[] = {
      {0, 0, 4},
      {100, 0, 4},
      {101, 0, 6},
      {1'000, 0, 6},
      {10'001, 0, 20},
      {10'002, 0, 200},
      {100'000, 0, 200},
      {100'001, 25, 600},
      {1'000'001, 100, 1'500},
      {10'000'001, 200, 2'500},
      {100'000'001, 500, 5'000},
      {6'000'000'000, 1'000, 10'000},
      {6'000'000'001, 0, 14},
      {7'000'000'000, 0, 14},
      {-1, 0, 14},
  };
  for (const auto& c : cases) {
    TestGame t;
    // Scripted draws beyond a range are held at its ends, which shows the range.
    t.random.reals({-1e12, 1e12});
    // Multiplier 1, score 100 and week factor 1 leave the base as drawn. The first call takes the
    // −1e12 draw held at the low end; the second takes 1e12 held at the high end.
    EXPECT_EQ(titleFanGain(t.game, c.budget, 1.0, 100.0, 1.0), static_cast<std::int64_t>(c.lo)) << c.budget;
    EXPECT_EQ(titleFanGain(t.game, c.budget, 1.0, 100.0, 1.0), static_cast<std::int64_t>(c.hi)) << c.budget;
  }
}

// Worked rows: 300 × 1.1 × 50/100 × 1.0 × 2.0 = 330, and 301 × 0.7 × 0.6 = 126.42, truncated to
// 126. A score that is NaN or infinite gives 0.
TEST(FansFromTitles, TheGainMultipliesEveryFactorAndDropsTheFraction) {
  const struct {
    double base, multiplier, score, weekFactor, agentFanBonus;
    std::int64_t gain;
  } cases[] = {
      {300, 1.1, 50, 1.0, 2.0, 330},
      {301, 1.0, 70, 0.6, 1.0, 126},
      {300, 1.7, 80, 0.0, 1.0, 0},  // the last cinema week
      {300, 1.0, std::numeric_limits<double>::quiet_NaN(), 1.0, 1.0, 0},
      {300, 1.0, std::numeric_limits<double>::infinity(), 1.0, 1.0, 0},
  };
  for (const auto& c : cases) {
    TestGame t;
    t.state().agentFanBonus = c.agentFanBonus;
    t.random.reals({c.base});
    EXPECT_EQ(titleFanGain(t.game, 500'000, c.multiplier, c.score, c.weekFactor), c.gain) << c.base;
  }
}

// Fans rise by the whole gain: 1,000 + 100. Followers rise by the scripted share of it: 40 + 100 ×
// 0.75 = 115.
TEST(FansFromTitles, TheWeeksGainReachesFansAndMostOfItFollowers) {
  TestGame t;
  t.state().totalFans = 1'000;
  t.state().followerCount = 40;
  t.state().fansGainedThisWeek = 100;
  t.random.reals({0.75});
  settleWeeklyFans(t.game);
  EXPECT_EQ(t.state().totalFans, 1'100);
  EXPECT_EQ(t.state().followerCount, 115);
  EXPECT_EQ(t.state().fansGainedThisWeek, 100) << "kept for the summary";
  EXPECT_EQ(t.store->integerForKey("totalFans"), 1'100);
  EXPECT_EQ(t.store->integerForKey("followerCount"), 115);
}

// The budget picks the 25 to 600 band, and the scripted 600 is the base. With 50 fans the
// multiplier is 1.0, and a score of 10 gives 600 × 10/100 = 60, so the remaining factors come to
// 1. Values 0 and 2 both yield nothing.
TEST(FansFromTitles, OnlyAPrincipalRoleWinsFansAtItsRelease) {
  for (std::int64_t isPrincipal : {0, 1, 2}) {
    TestGame t;
    t.state().totalFans = 50;
    Audition role = nightShiftRole();
    role.funnelStage = kStageWrapped;
    role.typeOfFilm = kStudentFilm;
    role.isPrincipal = isPrincipal;
    role.budget = 500'000;
    role.directorRating = 3;  // rating 1.0, metascore 5...10
    t.game.allFilmList = {releasedFilm(role, 0, 0, 0)};
    t.random.reals({1.0, 1.0}).ints({10, 10, 0, 0, 0});  // score (10 + 10) / 2 = 10
    t.random.reals({600});
    WeekRun run;
    releaseTitle(t.game, role, run);
    EXPECT_EQ(t.state().fansGainedThisWeek, isPrincipal == 1 ? 60 : 0) << isPrincipal;
  }
}

}  // namespace
}  // namespace lumora
