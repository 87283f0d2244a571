/*
 * Computes fan gains from titles and settles them into the actor's counts once a week.
 * fanMultiplier scales by the current fan count, and titleFanGain draws a base from the budget's
 * band and scales it by the multiplier, score, week factor and agent bonus. settleWeeklyFans adds
 * the week's gathered gain to totalFans and a random share to followerCount, then saves both.
 */
#include "career/auditions/FansFromTitles.hpp"

#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// The first band whose upTo is at least the budget supplies the draw range.
struct FanBand {
  std::int64_t upTo;  // inclusive upper budget
  double lo;
  double hi;
};

// From 0 up; budgets beyond the last band, and negative ones, draw from 0...14.
constexpr FanBand kFanBands[] = {
    {100, 0, 4},
    {1'000, 0, 6},
    {10'001, 0, 20},
    {100'000, 0, 200},
    {1'000'000, 25, 600},
    {10'000'000, 100, 1'500},
    {100'000'000, 200, 2'500},
    {1'000'000'000, 500, 5'000},
    {6'000'000'000, 1'000, 10'000},
};

}  // namespace

// Example: 5,000 fans fall in the 10,000 step and give 1.2.
double fanMultiplier(std::int64_t fans) {
  struct Step {
    std::int64_t upTo;
    double multiplier;
  };
  static constexpr Step kSteps[] = {{100, 1.0},       {1'000, 1.1},      {10'000, 1.2},     {100'000, 1.3},
                                    {1'000'000, 1.4}, {10'000'000, 1.5}, {100'000'000, 1.6}};
  if (fans >= 0) {
    for (const Step& step : kSteps) {
      if (fans <= step.upTo) return step.multiplier;
    }
  }
  return 1.7;
}

std::int64_t titleFanGain(Game& game, std::int64_t budget, double multiplier, double score,
                          double weekFactor) {
  // These defaults apply to negative budgets and to budgets above the last band.
  double lo = 0.0;
  double hi = 14.0;
  if (budget >= 0) {
    for (const FanBand& band : kFanBands) {
      if (budget <= band.upTo) {
        lo = band.lo;
        hi = band.hi;
        break;
      }
    }
  }
  // Example: a budget of 50,000 draws from 0 to 200. A draw of 100 × 1.2 × 0.8 (score 80) × 1.0 ×
  // a bonus of 1 gives 96.
  const double base = game.random.randomDouble(lo, hi);
  // A damaged figure (an infinite score ...) earns no fans rather than all of them.
  return toInt64Saturating(
      finiteOrZero(base * multiplier * (score / 100.0) * weekFactor * game.state.agentFanBonus));
}

void settleWeeklyFans(Game& game) {
  GameState& state = game.state;
  state.totalFans = addSaturating(state.totalFans, state.fansGainedThisWeek);
  // One share is drawn per settlement and applied to the whole week's gain.
  const double share = game.random.randomDouble(0.6, 0.9);
  state.followerCount = addSaturating(
      state.followerCount, toInt64Saturating(share * static_cast<double>(state.fansGainedThisWeek)));
  game.save(&GameState::followerCount, &GameState::totalFans);
}

}  // namespace lumora
