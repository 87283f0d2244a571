#pragma once

#include "career/auditions/WeekRun.hpp"
#include "state/Game.hpp"

namespace lumora {

// At the end of a feature film's cinema run (the seventh week after its release) pays the
// player's equity share and box-office royalty of the worldwide gross `gross`. The records
// are dated one week ahead, the week the summary that follows settles, and each payout gets
// a feed line. Marks the run's payout flags so that its closing phase stores the lists.
void payBoxOfficeShares(Game& game, const Film& film, double gross, WeekRun& run);

}  // namespace lumora
