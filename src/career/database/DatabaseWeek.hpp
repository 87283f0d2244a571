#pragma once

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// Lets the popularity of each released film and series drift towards its rating.
void driftFilmPopularity(Game& game);

// Every twelfth tracked week, one bankable star in ten moves by -5...5 (kept in 1...100).
void driftBankableRatings(Game& game);

namespace database {
// This subsystem's rows of the week's table: the bankable stars, the actor's series renewals
// and the titles' popularity.
WeekSteps weekSteps();
}  // namespace database

}  // namespace lumora
