/*
 * Draws the random parts of a new role's starting rehearsal rating, both from the game's random
 * source and rounded to hundredths.
 */
#include "money/BookingRatingRolls.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

double roundedToHundredths(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

double rehearsalBonusRoll(Game& game) {
  const double bonus = game.random.randomDouble(0.0, static_cast<double>(game.state.talentTrait5)) * 0.75;
  return bonus == 0.0 ? 0.0 : roundedToHundredths(bonus);
}

double initialRehearsalRating(Game& game, double bonus) {
  const GameState& state = game.state;
  const double g = static_cast<double>(state.talentTrait2 + state.talentTrait3 + state.talentTrait4) / 3.0;
  const double h = 0.75 * static_cast<double>(state.talentTrait1);
  const double x = state.experiencePoints / 100.0;
  const double cap = g < 100.0 ? std::min(h, g) : (h < 100.0 ? h : 100.0);
  const double hi = (x + g + h + bonus) / 4.0;
  // The floor is the lesser of experience and the trait cap, but it drops to half the ceiling when
  // it would exceed it, keeping randomDouble's range ordered.
  double lo = std::min(x, cap);
  if (hi < lo) lo = hi / 2.0;
  const double u = game.random.randomDouble(lo, hi);
  return roundedToHundredths((x + g + h + bonus + u) / 5.0);
}

}  // namespace lumora
