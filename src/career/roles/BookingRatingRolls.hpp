#pragma once

#include "platform/foundation/RandomSource.hpp"
#include "state/GameState.hpp"

namespace lumora {

// The starting rehearsal rating of every new role the player takes part in. Every maker of
// a role draws the bonus, turns it into the rating, then sets the performance rating to the
// rating × randomDouble(0.6, 0.9).

// A random bonus from the fifth talent trait: uniform in 0...0.75 × talentTrait5, rounded to
// two decimals (halves away from zero).
double rehearsalBonusRoll(const GameState& state, RandomSource& random);

// The starting rating, two decimals: somewhere between a floor set by the weakest of
// experience, physique and average craft and a ceiling of a quarter of the summed terms.
double initialRehearsalRating(const GameState& state, RandomSource& random, double bonus);

}  // namespace lumora
