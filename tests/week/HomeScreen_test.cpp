/*
 * Tests the home screen's helpers against a fresh TestGame: the date, energy and cash labels, the
 * year roll-over after week 52, and the leaderboard scores reported on each redraw. Tests call
 * endWeek and rollOverYear in the order the game runs them. They then check both the GameState
 * fields and the keys written to the test store. Tests that format text set the en_US locale first
 * and set it back to empty at the end.
 */
#include "week/HomeScreen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"
#include "week/EndWeek.hpp"

namespace lumora {
namespace {

using testing::TestGame;

TEST(HomeScreen, AFreshLaunchShowsWeekOneOf2025AndFullEnergy) {
  // Sets en_US so the separators and the dollar sign are predictable. Because the checks are
  // EXPECTs, a failure does not stop the test, and the reset at the end still runs.
  setCurrentLocale("en_US");
  TestGame t;
  EXPECT_EQ(homeDateText(t.state()), "Week 1, 2025");
  EXPECT_EQ(homeEnergyText(t.state()), "100 | 100");
  EXPECT_EQ(homeCashText(0.0), "$0");
  // The cash label rounds to the nearest dollar: 1,234,567.8 shows as $1,234,568, not $1,234,567.
  EXPECT_EQ(homeCashText(1'234'567.8), "$1,234,568");
  // NaN gives no text, so the caller leaves whatever the label already shows.
  EXPECT_EQ(homeCashText(std::nan("")), std::nullopt) << "the label keeps its text";
  // Only the available energy moves, so only the left side of the label changes.
  t.state().totalEnergyAvailable = 85;
  EXPECT_EQ(homeEnergyText(t.state()), "85 | 100");
  setCurrentLocale("");
}

TEST(HomeScreen, TheYearRollsAfterWeek52) {
  // Only week 53 means the year is over. The age goes up by one, and the energy maximum drops by
  // one at the new age of 31 and by two at 45. It never drops below 25: 26 minus 2 would be 24, so
  // it holds at 25.
  const struct {
    const char* name;
    std::int64_t week, age, energyMax;
    std::int64_t newWeek, newYear, newAge, newEnergyMax;
  } cases[] = {
      {"age 31: one less", 53, 30, 100, 1, 2026, 31, 99},
      {"age 45: two less", 53, 44, 80, 1, 2026, 45, 78},
      {"never below 25", 53, 44, 26, 1, 2026, 45, 25},
      {"already at 25", 53, 60, 25, 1, 2026, 61, 25},
      {"week 52 is not over yet", 52, 30, 100, 52, 2025, 30, 100},
  };
  // Each case builds its own TestGame, so no state or store key carries over between cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    GameState& s = t.state();
    s.weekNumber = c.week;
    s.ageCount = c.age;
    s.totalEnergyMax = c.energyMax;
    // Takes the whole Game rather than the state, because it also writes the four figures to the
    // store.
    rollOverYear(t.game);
    EXPECT_EQ(s.weekNumber, c.newWeek);
    EXPECT_EQ(s.yearNumber, c.newYear);
    EXPECT_EQ(s.ageCount, c.newAge);
    EXPECT_EQ(s.totalEnergyMax, c.newEnergyMax);
    // Written on every call, rolled or not.
    EXPECT_EQ(t.store->integerForKey("weekNumber"), c.newWeek);
    EXPECT_EQ(t.store->integerForKey("yearNumber"), c.newYear);
    EXPECT_EQ(t.store->integerForKey("ageCount"), c.newAge);
    EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), c.newEnergyMax);
  }
}

// An heir taken from a damaged child record can be the largest age there is; a damaged save can
// hold any year or energy. The roll-over holds them at the bounds instead of wrapping past them.
TEST(HomeScreen, TheYearRollsOverDamagedFiguresAtTheBounds) {
  // The year and the age at the largest int64 would wrap on +1, and an energy maximum at the
  // smallest would wrap when lowered. The roll-over must clamp each one instead.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  TestGame t;
  GameState& s = t.state();
  s.weekNumber = 53;
  s.yearNumber = kMax;
  s.ageCount = kMax;
  s.totalEnergyMax = kMin;
  rollOverYear(t.game);
  EXPECT_EQ(s.weekNumber, 1);
  EXPECT_EQ(s.yearNumber, kMax);
  EXPECT_EQ(s.ageCount, kMax);
  EXPECT_EQ(s.totalEnergyMax, kLowestEnergyMax);
  // The store gets the clamped age, not a wrapped one.
  EXPECT_EQ(t.store->integerForKey("ageCount"), kMax);
}

TEST(HomeScreen, TheSummarySeesWeek53AndTheRedrawRollsTheYear) {
  TestGame t;
  GameState& s = t.state();
  s.weekNumber = 52;
  s.weekNumberForTracking = 52;
  s.ageCount = 30;
  // From week 52, endWeek leaves week 53 in both the state and the store, and the year is still
  // 2025.
  endWeek(t.game);
  // What the weekly summary sees when its view loads.
  EXPECT_EQ(s.weekNumber, 53);
  EXPECT_EQ(s.yearNumber, 2025);
  EXPECT_EQ(t.store->integerForKey("weekNumber"), 53);
  // The redraw is what turns week 53 into week 1 of the next year, with the age and energy changes
  // that come with it.
  rollOverYear(t.game);
  EXPECT_EQ(homeDateText(s), "Week 1, 2026");
  EXPECT_EQ(s.ageCount, 31);
  EXPECT_EQ(s.totalEnergyMax, 99);
  // weekNumberForTracking went from 52 to 53 in endWeek, and the roll-over leaves it alone.
  EXPECT_EQ(s.weekNumberForTracking, 53) << "the absolute week never rolls";
  // The week is now 1, not 53, so a second roll-over does nothing.
  rollOverYear(t.game);
  EXPECT_EQ(homeDateText(s), "Week 1, 2026") << "one year per roll-over";
}

// A week's redraw as the home screen does it: roll the year, then report what is due.
std::vector<LeaderboardScore> redraw(Game& game) {
  std::vector<LeaderboardScore> sent;
  // The roll comes first, so the report sees the week the home screen will show.
  rollOverYear(game);
  // The callback collects the scores instead of sending them anywhere.
  reportLeaderboardScoresIfDue(game, [&](const LeaderboardScore& score) { sent.push_back(score); });
  return sent;
}

// From week 23, endWeek reaches week 24, a reporting week. Scores are whole numbers: net worth
// 1,234,567.9 becomes 1,234,567, bankable 87.6 becomes 87, and the return multiple 2.5 is scaled
// by 100 to 250.
TEST(HomeScreen, ScoresAreReportedOnceInWeek24AndOnceInWeek48) {
  TestGame t;
  GameState& s = t.state();
  s.weekNumber = 23;
  s.netWorthSinceLastChecked = 1'234'567.9;
  s.mostBankableStar = 87.6;
  s.mostReturnPerDollar = 2.5;
  endWeek(t.game);
  const std::vector<LeaderboardScore> expected = {
      {"HIGHESTNET", 1'234'567}, {"MOSTBANKABLE", 87}, {"BESTRETURNMULTIPLE", 250}};
  EXPECT_EQ(redraw(t.game), expected);
  EXPECT_TRUE(redraw(t.game).empty()) << "later redraws of week 24 are quiet";
  std::vector<std::int64_t> reportedWeeks;
  // Keeps ending and redrawing weeks through week 52, and records every week that sends anything.
  // Only week 48 should.
  while (s.weekNumber < 52) {
    endWeek(t.game);
    if (!redraw(t.game).empty()) reportedWeeks.push_back(s.weekNumber);
  }
  EXPECT_EQ(reportedWeeks, std::vector<std::int64_t>{48});
  // The bests are stored as well. Net worth is stored as an integer. The bankable best keeps its
  // fraction, 87.6, and the return best is stored already scaled, as 250.
  EXPECT_EQ(t.store->integerForKey("bestNetworth"), 1'234'567);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("bankableStarHighscore"), 87.6);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("returnMultipleHighscore"), 250);
}

TEST(HomeScreen, EachBestOnlyEverRises) {
  TestGame t;
  GameState& s = t.state();
  std::vector<LeaderboardScore> sent;
  const auto send = [&](const LeaderboardScore& score) { sent.push_back(score); };
  const struct {
    double returnPerDollar;
    std::int64_t reported;
  } returns[] = {{2.5, 250}, {2.4, 250}, {3.1, 310}};
  for (const auto& r : returns) {
    s.mostReturnPerDollar = r.returnPerDollar;
    reportBestReturnMultiple(t.game, send);
    EXPECT_EQ(sent.back(), (LeaderboardScore{"BESTRETURNMULTIPLE", r.reported}));
  }
  s.bestNetworth = 500;
  // A net worth below the stored best reports the best, 500, and writes no bestNetworth key.
  s.netWorthSinceLastChecked = -2'000;
  reportHighestNetWorth(t.game, send);
  EXPECT_EQ(sent.back(), (LeaderboardScore{"HIGHESTNET", 500}));
  EXPECT_FALSE(t.store->hasKey("bestNetworth"));
  // A NaN net worth does not replace the best either.
  s.netWorthSinceLastChecked = std::nan("");
  reportHighestNetWorth(t.game, send);
  EXPECT_EQ(sent.back(), (LeaderboardScore{"HIGHESTNET", 500}));
  // 1e300 is beyond int64, so the score saturates at the largest value instead of overflowing.
  s.mostBankableStar = 1e300;
  reportMostBankable(t.game, send);
  EXPECT_EQ(sent.back().score, std::numeric_limits<std::int64_t>::max()) << "held at the 64-bit bound";
}

// Net worth and bankable scores read as whole dollars with separators, and a negative one as -$5.
// Return multiples are hundredths shown with two decimals: 257 reads as 2.57x and 50 as 0.50x.
TEST(HomeScreen, EachBoardsScoreReadsAsMoneyOrAMultiple) {
  setCurrentLocale("en_US");
  const struct {
    const char* board;
    std::int64_t score;
    const char* shown;
  } cases[] = {
      {"HIGHESTNET", 7'355'186, "$7,355,186"},       {"HIGHESTNET", -5, "-$5"},
      {"MOSTBANKABLE", 612'000'000, "$612,000,000"}, {"BESTRETURNMULTIPLE", 257, "2.57x"},
      {"BESTRETURNMULTIPLE", 50, "0.50x"},
  };
  for (const auto& c : cases) EXPECT_EQ(leaderboardScoreText(c.board, c.score), c.shown) << c.board;
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora
