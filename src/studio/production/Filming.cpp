/*
 * Puts the selected studio title into production and derives the figures that go with it.
 * startFilming first charges any cast and location over-spend from the title's Budget. It then
 * reads the cast records, makes all the title's random draws from game.random and writes the
 * weeks, ratings, equity and hype onto the title. The helpers above it are pure formulas, apart
 * from the draws. The draws always come in the same order: filming week, release week, bonus,
 * luck, fan hype, budget hype. That order makes a run repeatable from the same random source.
 */
#include "studio/production/Filming.hpp"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Numbers.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/Casting.hpp"

namespace lumora {
namespace {

double studioRoundedToCents(double value) {
  return std::round(value * 100.0) / 100.0;
}

}  // namespace

std::int64_t yearOfAbsoluteWeek(const GameState& state, std::int64_t week) {
  // A week's place in its year is week mod 52, and 0 or any negative result counts as 1. With
  // weekNumber 30 and week 110, 110 mod 52 is 6, which is below 30, so the result is the next
  // year.
  const std::int64_t weekOfYear = std::max<std::int64_t>(1, week % 52);
  return weekOfYear < state.weekNumber ? state.yearNumber + 1 : state.yearNumber;
}

double castPower(const std::vector<CastMember>& titleCast) {
  double power = 0.0;
  std::int64_t accepted = 0;
  for (const CastMember& member : titleCast) {
    if (member.typeOfResponse != kCastAccepted) continue;
    ++accepted;
    // Each accepted member weighs rating / 10, plus 1 for a lead, compounded by 1.05. A lead rated
    // 80 gives p = 9 and 1.05^9 * 9 ≈ 13.96.
    const double p = member.rating / 10.0 + (member.isLead == 1 ? 1.0 : 0.0);
    power += std::pow(1.05, p) * p;
  }
  // Two such leads give (10 + 27.92) / 2 = 18.96. Records that are not accepted neither add nor
  // count.
  return accepted > 0 ? (10.0 + power) / static_cast<double>(accepted) : 10.0;
}

double editingScore(double editingBudget, double totalBudget) {
  if (totalBudget == 0.0) return 0.0;
  // The editing share of the budget is scored so that a quarter of the total reaches 100. For
  // example, 500,000 of 2,000,000 is 25 %, which scores 100.
  const double score = editingBudget / totalBudget * 100.0 / 25.0 * 100.0;
  return finiteOrZero(score);
}

double productionBonusRoll(Game& game) {
  // A draw between 0 and talentTrait7, cut to three quarters. A trait of 40 caps the bonus near
  // 30.
  const double roll = game.random.randomDouble(0.0, static_cast<double>(game.state.talentTrait7)) * 0.75;
  return roll != 0.0 ? studioRoundedToCents(roll) : roll;
}

double studioPerformanceRating(Game& game, double bonus, double power, double screenplayRating,
                               double editing) {
  const GameState& s = game.state;
  const double traits = static_cast<double>(s.talentTrait6 + s.talentTrait8 + s.talentTrait10) / 3.0;
  const double equipment = static_cast<double>(s.studioCamera + s.studioCostume + s.studioLighting +
                                               s.studioSoundStage + s.studioSpecialEffects);
  const double experience = s.experiencePoints / 100.0;
  const double screenplay = 1.25 * screenplayRating;
  // The weakest input, with 100 as its ceiling. Power and editing enter here uncapped, but the
  // mean below uses them capped at 125 and 115.
  const double lowest = std::min({100.0, traits, equipment, experience, power, screenplay, editing});
  const double castTerm = std::min(power, 125.0);
  const double editingTerm = std::min(editing, 115.0);
  const double mean = (traits + equipment + experience + castTerm + screenplay + editingTerm) / 6.0;
  // The luck draw runs from the weakest input up to the mean. When the mean lies below that input,
  // the draw starts from half the mean instead.
  const double floor = mean < lowest ? mean / 2.0 : lowest;
  const double luck = game.random.randomDouble(floor, mean);
  // Eight terms over eight: the six inputs, the bonus and the luck draw.
  return studioRoundedToCents(
      (traits + equipment + bonus + luck + experience + castTerm + screenplay + editingTerm) / 8.0);
}

std::int64_t overallDirectingScore(const GameState& s) {
  const std::int64_t experience = toInt64Saturating(s.experiencePoints);
  // Every 100 experience points is a level. For example, 5,000 points gives level 50, and 10,000
  // or more gives 100.
  const std::int64_t level = experience >= 10'100 ? 100 : experience / 100;
  const std::int64_t traits[] = {s.talentTrait6, s.talentTrait7, s.talentTrait8, s.talentTrait9,
                                 s.talentTrait10};
  // The weakest of the five traits, 100 and the level, which is counted a second time in the sum.
  const std::int64_t low =
      std::min({*std::min_element(std::begin(traits), std::end(traits)), std::int64_t{100}, level});
  std::int64_t sum = addSaturating(low, level);
  for (std::int64_t trait : traits) sum = addSaturating(sum, trait);
  // For traits 60, 50, 70, 80 and 40 with level 50: low is 40, the sum is 40 + 50 + 300 = 390, and
  // 390 / 7 gives 55.
  return sum / 7;
}

std::int64_t fanHype(RandomSource& random, std::int64_t fans, std::int64_t fameLevel) {
  // Each band of fan count has its own base and draw width. For example, 50,000 fans gives 5 +
  // randomBelow(5).
  if (fans >= 0 && fans <= 999) return 1 + random.randomBelow(5);
  if (fans >= 1'000 && fans <= 9'999) return 3 + random.randomBelow(5);
  if (fans >= 10'000 && fans <= 99'999) return 5 + random.randomBelow(5);
  if (fans >= 100'000 && fans <= 999'999) return 7 + random.randomBelow(7);
  if (fans >= 1'000'000 && fans <= 9'999'999) return 12 + random.randomBelow(7);
  if (fans >= 10'000'000 && fans <= 99'999'999) return 16 + random.randomBelow(15);
  if (fans >= 100'000'000 && fans <= 9'999'999'999) return 20 + random.randomBelow(16);
  // Fan counts in no band (negative, or beyond the last band) use the fame level instead. A fame
  // level of 75 gives 7 + 10 = 17, and the fame part never exceeds 10.
  return std::min<std::int64_t>(fameLevel / 10, 10) + 10;
}

std::int64_t budgetHype(RandomSource& random, double budget) {
  struct Band {
    double from, to;
    std::int64_t base, spread;
  };
  // The bands meet at 500,000,000 and 1,000,000,000: the first that holds the budget wins.
  static constexpr Band kBands[] = {{0, 2'500'000, 5, 4},
                                    {2'500'001, 5'000'000, 8, 4},
                                    {5'000'001, 10'000'000, 11, 4},
                                    {10'000'001, 50'000'000, 14, 5},
                                    {50'000'001, 250'000'000, 18, 5},
                                    {250'000'001, 500'000'000, 22, 5},
                                    {500'000'000, 1'000'000'000, 26, 5},
                                    {1'000'000'000, 10'000'000'000'000, 30, 6}};
  // A budget of 3,000,000 lands in the second band and gives 8 + randomBelow(4).
  for (const Band& band : kBands)
    if (budget >= band.from && budget <= band.to) return band.base + random.randomBelow(band.spread);
  // Budgets in no band, such as a negative one or one in the gap between 2,500,000 and 2,500,001,
  // take the lowest range.
  return 2 + random.randomBelow(4);
}

void startFilming(Game& game) {
  GameState& state = game.state;
  const std::int64_t filmId = game.selection.selectedStudioFilmId;

  double overSpend = 0.0;
  double editingBudget = 0.0;
  double totalBudget = 0.0;
  // Only cast and location count toward the over-spend. Editing and total are read here for the
  // editing score. Without a Budget, nothing is charged and editing scores 0.
  if (const Budget* budget = findStudioBudget(game, filmId)) {
    const double spent = budget->castSpent + budget->locationSpent;
    const double allowed = budget->cast + budget->location;
    if (allowed < spent) overSpend = spent - allowed;
    editingBudget = budget->editing;
    totalBudget = budget->totalBudget;
    state.totalCashAvailable -= overSpend;
  }

  if (Audition* title = findStudioTitle(game, filmId)) {
    // Filming starts 10 weeks plus one draw after the current tracking week, and release follows 8
    // weeks plus a second draw after that. For example, with tracking week 200 and draws of 4 and
    // 3, filming is week 214 and release is week 225.
    const std::int64_t filmingWeek = state.weekNumberForTracking + 10 + game.random.randomBelow(11);
    const std::int64_t releaseWeek = filmingWeek + 8 + game.random.randomBelow(8);

    const std::vector<CastMember> cast = castMembersForFilm(game, filmId);
    double royalties = 0.0;
    bool acted = false;
    for (const CastMember& member : cast) {
      // Royalties add up only from accepted records. The player's own record marks the title as
      // acted whatever its response.
      if (member.typeOfResponse == kCastAccepted) royalties += member.royaltyPercentage;
      if (member.castId == kPlayerCastId) acted = true;
    }

    // The bonus must be drawn before studioPerformanceRating makes its own luck draw, to keep the
    // draw order.
    const double bonus = productionBonusRoll(game);
    const double performance =
        studioPerformanceRating(game, bonus, castPower(cast), static_cast<double>(title->writerRating),
                                editingScore(editingBudget, totalBudget));
    title->performanceRating = performance;
    // Stage 2 is the filming stage that the production detail screen reads.
    title->funnelStage = 2;
    title->workYear = yearOfAbsoluteWeek(state, filmingWeek);
    title->weekToWork = filmingWeek;
    title->weekReleased = releaseWeek;
    // Royalties come out of what the studio still owns; a stake already sold is not taken twice.
    title->equityPercentage = std::max(0.0, title->equityPercentage - royalties);
    title->directorRating = overallDirectingScore(state);
    // The over-spend is added to the title's budget before budgetHype reads that budget.
    title->budget += overSpend;
    title->didAct = acted ? 1 : 0;

    const std::int64_t fans = fanHype(game.random, state.totalFans, state.saveFameLevel);
    const std::int64_t budgetPart = budgetHype(game.random, title->budget);
    // Fan hype and budget hype together, capped at 100.
    title->hypeRating = static_cast<double>(std::min<std::int64_t>(fans + budgetPart, 100));
  }

  // Both the title list and the charged cash are stored.
  game.save(game.allAuditionList);
  game.save(&GameState::totalCashAvailable);
}

}  // namespace lumora
