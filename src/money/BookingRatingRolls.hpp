#pragma once

#include "state/Game.hpp"

namespace lumora {

// The starting rehearsal rating of a newly made role the actor takes part in. Every maker of
// such a role draws the bonus, passes it to initialRehearsalRating, and sets the performance
// rating to the result times randomDouble(0.6, 0.9).

// A random bonus of 0 to 0.75 x talent trait 5, rounded to two decimals.
double rehearsalBonusRoll(Game& game);

// The starting rehearsal rating, rounded to two decimals, from traits 1 to 4, the experience
// points and the bonus: somewhere between a floor set by the weakest of experience, physique
// and craft and a ceiling of a quarter of all four terms.
double initialRehearsalRating(Game& game, double bonus);

}  // namespace lumora
