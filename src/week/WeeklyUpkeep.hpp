#pragma once

#include "state/Game.hpp"

namespace lumora {

// The small steps of the end of the week, run after the funnel with the counters of the
// week that is ending. Each writes its own results through.

// Energy for the new week: the larger of what is left and the maximum (a bonus carries
// over), less the standing weekly commitments, never below 0.
void refillWeeklyEnergy(Game& game);

// Counts the part-time job contract down; a contract already at 0 clears its pay and energy.
void advanceJobContract(Game& game);

}  // namespace lumora
