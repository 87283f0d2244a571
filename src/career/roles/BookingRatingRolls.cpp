/*
 * Produces a new role's starting rehearsal rating, rounded to hundredths. The ceiling is a quarter
 * of experience, average craft, physique and bonus added together. The roll lies between a floor
 * and that ceiling, and the result averages the four terms with the roll. Example: traits 2–4
 * average 30, trait1 40 (h=30), 2000 experience (x=20), bonus 0. That gives lo=hi=20 and a result
 * of (80+20)/5 = 20.
 */
#include "career/roles/BookingRatingRolls.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// std::round sends halves away from zero, so 12.345 becomes 12.35 (within double precision).
double roundToHundredths(double value) {
  return std::round(value * 100.0) / 100.0;
}

}  // namespace

double rehearsalBonusRoll(const GameState& state, RandomSource& random) {
  const double bonus = random.randomDouble(0.0, static_cast<double>(state.talentTrait5)) * 0.75;
  return roundToHundredths(bonus);
}

double initialRehearsalRating(const GameState& state, RandomSource& random, double bonus) {
  const double g = static_cast<double>(state.talentTrait2 + state.talentTrait3 + state.talentTrait4) / 3.0;
  const double h = 0.75 * static_cast<double>(state.talentTrait1);
  const double x = state.experiencePoints / 100.0;
  double cap = 100.0;
  if (g < 100.0) {
    cap = std::min(h, g);
  } else if (h < 100.0) {
    cap = h;
  }
  double lo = std::min(x, cap);
  const double hi = (x + g + h + bonus) / 4.0;
  // When the ceiling falls below the floor, the floor becomes half the ceiling, so the draw range
  // stays ordered.
  if (hi < lo) lo = hi / 2.0;
  const double u = random.randomDouble(lo, hi);
  return roundToHundredths((x + g + h + bonus + u) / 5.0);
}

}  // namespace lumora
