/*
 * Checks the scoring and scheduling done when a studio title starts filming: cast power, editing
 * and directing scores, the performance rating, the year of an absolute week, the hype tables, the
 * start-filming action and the bonus roll. The fixture sets 1,000,000 cash and absolute week 300,
 * falling in week 40 of 2030. It also sets a 4,000,000 title with cast, editing and location
 * amounts. Draws are queued on the scripted random source in the order the code takes them.
 */
#include "studio/production/Filming.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "state/TalentScore.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/Casting.hpp"
#include "studio/production/CastingActions.hpp"
#include "studio/production/StudioTitleFixture.hpp"

namespace lumora::testing {
namespace {

class FilmingTest : public StudioTitleTest {
 protected:
  FilmingTest() {
    state.totalCashAvailable = 1'000'000.0;
    state.weekNumberForTracking = 300;
    state.weekNumber = 40;
    state.yearNumber = 2030;
    budget().totalBudget = 4'000'000.0;
    budget().cast = 2'000'000.0;
    budget().editing = 1'000'000.0;
    budget().location = 500'000.0;
    title().budget = 4'000'000.0;
  }
};

TEST_F(FilmingTest, CastPowerCountsOnlyAcceptedMembers) {
  // With nobody accepted the power is the base 10, however high the other ratings.
  EXPECT_EQ(castPower({}), 10.0);
  addOffer(1, kCastDeclined, 90);
  addOffer(2, kCastWaiting, 90);
  addOffer(3, kCastCounterOffer, 90);
  EXPECT_EQ(castPower(game.allCastMembers), 10.0);
  addOffer(4, kCastAccepted, 80, 1);
  // Each accepted member has p = rating / 10 + isLead, so the lead rated 80 has p = 9. The power
  // adds 1.05^p × p to the 10: 10 + 1.05^9 × 9 ≈ 23.962.
  EXPECT_NEAR(castPower(game.allCastMembers), 10.0 + std::pow(1.05, 9) * 9, 1e-9);
  EXPECT_NEAR(castPower(game.allCastMembers), 23.962, 1e-3);
  // The support rated 40 has p = 4.
  addOffer(5, kCastAccepted, 40, 0);  // two accepted: the sum, with its 10, over two
  EXPECT_NEAR(castPower(game.allCastMembers), (10.0 + std::pow(1.05, 9) * 9 + std::pow(1.05, 4) * 4) / 2,
              1e-9);

  // The player acting alone counts as an accepted lead rated by the talent score.
  game.allCastMembers.clear();
  state.talentTrait1 = state.talentTrait2 = state.talentTrait3 = state.talentTrait4 = state.talentTrait5 = 63;
  state.experiencePoints = 7'000;
  runAction(game, kActInStudioTitleAction, "1");
  // The player counts as a lead, so p is the talent score / 10 + 1.
  const double p = static_cast<double>(overallTalentScore(state)) / 10.0 + 1.0;
  EXPECT_NEAR(castPower(game.allCastMembers), 10.0 + std::pow(1.05, p) * p, 1e-9);
}

TEST_F(FilmingTest, EditingScoreAndDirectingScore) {
  // A quarter of the amount scores 100, and a zero amount, a zero base or NaN scores 0.
  EXPECT_EQ(editingScore(250.0, 1000.0), 100.0);
  EXPECT_EQ(editingScore(0.0, 1000.0), 0.0);
  EXPECT_EQ(editingScore(250.0, 0.0), 0.0);
  EXPECT_EQ(editingScore(NAN, 1000.0), 0.0);

  state.talentTrait6 = 40;
  state.talentTrait7 = 50;
  state.talentTrait8 = 60;
  state.talentTrait9 = 70;
  state.talentTrait10 = 80;
  state.experiencePoints = 3'050;  // level 30, below every trait
  // Directing is (trait sum + the lower of the weakest trait and the level + the level) / 7 in
  // integers. At level 30 that is (300 + 30 + 30) / 7 = 51, and at level 100 it is (300 + 40 +
  // 100) / 7 = 62.
  EXPECT_EQ(overallDirectingScore(state), (300 + 30 + 30) / 7);
  state.experiencePoints = 20'000;  // level 100; the weakest trait counts again
  EXPECT_EQ(overallDirectingScore(state), (300 + 40 + 100) / 7);
}

TEST_F(FilmingTest, TheEditingTermStopsAt115) {
  state.talentTrait6 = state.talentTrait8 = state.talentTrait10 = 60;
  state.experiencePoints = 5'000;
  random.reals({0.5, 0.5});
  // Each call takes one queued real, so the two calls see the same draw and differ only in the
  // editing term.
  const double capped = studioPerformanceRating(game, 3.0, 20.0, 60.0, 115.0);
  const double beyond = studioPerformanceRating(game, 3.0, 20.0, 60.0, 400.0);
  EXPECT_EQ(capped, beyond);
  random.reals({0.5});
  EXPECT_LT(studioPerformanceRating(game, 3.0, 20.0, 60.0, 100.0), capped);
  // The rating is rounded to two decimals.
  EXPECT_EQ(std::round(capped * 100) / 100, capped);
}

TEST_F(FilmingTest, AFilmingWeekAtTheTurnOfTheYearCountsAsWeekOne) {
  const struct {
    std::int64_t week, weekNumber, year;
  } cases[] = {{520, 2, 2031}, {520, 1, 2030}, {521, 1, 2030}, {530, 10, 2030}, {530, 11, 2031}};
  for (const auto& c : cases) {
    state.weekNumber = c.weekNumber;
    EXPECT_EQ(yearOfAbsoluteWeek(state, c.week), c.year) << c.week << " in week " << c.weekNumber;
  }
}

TEST_F(FilmingTest, HypeTables) {
  random.ints({4, 0, 6, 14, 15});
  // Each of the first five calls takes one draw.
  EXPECT_EQ(fanHype(random, 999, 0), 5);
  EXPECT_EQ(fanHype(random, 1'000, 0), 3);
  EXPECT_EQ(fanHype(random, 500'000, 0), 13);
  EXPECT_EQ(fanHype(random, 50'000'000, 0), 30);
  EXPECT_EQ(fanHype(random, 9'999'999'999, 0), 35);
  EXPECT_EQ(fanHype(random, 10'000'000'000, 95), 19);  // no draw
  // At fame 95 or above the result is fixed with no draw, even for a negative fan count. All five
  // draws must then be used up.
  EXPECT_EQ(fanHype(random, -1, 250), 20);
  EXPECT_EQ(random.pendingInts(), 0u);

  const std::pair<double, std::int64_t> budgets[] = {
      {0, 5},
      {2'500'000, 5},
      {2'500'000.5, 2},
      {2'500'001, 8},
      {10'000'000, 11},
      {10'000'001, 14},
      {500'000'000, 22},
      {500'000'000.5, 26},
      {1'000'000'000, 26},
      {1'000'000'000.5, 30},
      {1e13, 30},
      {1.1e13, 2},
      {-1, 2},
      {NAN, 2},
  };
  for (const auto& [amount, least] : budgets) {
    random.ints({0});
    // A draw of 0 gives the least value of each band. Negative amounts, NaN and amounts above 1e13
    // give 2.
    EXPECT_EQ(budgetHype(random, amount), least) << amount;
  }
}

TEST_F(FilmingTest, StartingFilmingRatesSchedulesAndChargesTheTitle) {
  budget().castSpent = 2'001'000.0;
  budget().locationSpent = 501'000.0;
  addOffer(3, kCastAccepted, 80, 1, 900'000.0, 4.0);
  addOffer(4, kCastWaiting, 95, 0, 400'000.0, 8.0);
  addOffer(5, kCastAccepted, 40, 0, 200'000.0, 1.0).filmId = 77;
  state.totalFans = 10'000'000'000;
  state.saveFameLevel = 95;
  // Cast and location are each 1,000 over their amounts. The extra 2,000 comes out of cash and is
  // added to the title's budget.
  random.ints({4, 2, 1});
  random.reals({10.0, 30.0});

  EXPECT_TRUE(runAction(game, kStartFilmingAction).verdict);
  const Audition& t2 = title();
  EXPECT_EQ(state.totalCashAvailable, 998'000.0);
  EXPECT_EQ(t2.budget, 4'002'000.0);
  EXPECT_EQ(t2.funnelStage, 2);
  // Filming starts at week 300 + 14 = 314, and the title is released ten weeks after filming
  // starts, at 324.
  EXPECT_EQ(t2.weekToWork, 314);
  EXPECT_EQ(t2.weekReleased, 324);
  EXPECT_EQ(t2.workYear, 2031);  // 314 mod 52 = 2, before week 40
  // Only the accepted 4% royalty on this title counts against equity. The waiting offer and title
  // 77's member do not.
  EXPECT_EQ(t2.equityPercentage, 96.0);
  EXPECT_EQ(t2.didAct, 0);
  EXPECT_EQ(t2.directorRating, overallDirectingScore(state));
  EXPECT_EQ(t2.hypeRating, 19.0 + 9.0);  // a = 19 at fame 95; b = 8 + 1 for the budget with its over-spend
  EXPECT_TRUE(std::isfinite(t2.performanceRating));
  EXPECT_GT(t2.performanceRating, 0.0);
  EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), 998'000.0);
}

TEST_F(FilmingTest, RoyaltiesNeverTakeTheStudiosShareBelowNothing) {
  title().equityPercentage = 6.0;  // most of it sold to investors
  addOffer(3, kCastAccepted, 60, 1, 100'000.0, 5.0);
  addOffer(4, kCastAccepted, 60, 0, 100'000.0, 4.0);
  runAction(game, kStartFilmingAction);
  // 6 − 5 − 4 would be −3, so the equity stops at 0.
  EXPECT_EQ(title().equityPercentage, 0.0);
}

TEST_F(FilmingTest, ATitleWithoutABudgetScoresNoEditingAndStaysFinite) {
  game.allBudgets.clear();
  state.experiencePoints = 5'000;
  runAction(game, kActInStudioTitleAction, "1");
  runAction(game, kStartFilmingAction);
  // Without a budget there is no over-spend to charge. The player acting alone keeps the score
  // finite and the hype at most 100.
  EXPECT_EQ(state.totalCashAvailable, 1'000'000.0);
  EXPECT_EQ(title().didAct, 1);
  EXPECT_TRUE(std::isfinite(title().performanceRating));
  EXPECT_LE(title().hypeRating, 100.0);

  // No title: nothing but the cash changes.
  game.allAuditionList.clear();
  game.allBudgets.push_back(Budget{});
  game.allBudgets.back().filmId = kFilmId;
  game.allBudgets.back().castSpent = 700.0;
  runAction(game, kStartFilmingAction);
  // With no title, only the budget's 700 of cast spending is taken from cash.
  EXPECT_EQ(state.totalCashAvailable, 999'300.0);
}

TEST_F(FilmingTest, TheBonusRollIsAThreeQuarterShareToTwoDecimals) {
  state.talentTrait7 = 40;
  random.reals({13.337, 0.0});
  // 13.337 × 0.75 = 10.00275 is rounded to two decimals, giving 10. A draw of 0 gives 0.
  EXPECT_EQ(productionBonusRoll(game), 10.0);  // 10.00275
  EXPECT_EQ(productionBonusRoll(game), 0.0);
}

}  // namespace
}  // namespace lumora::testing
