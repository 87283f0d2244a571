#pragma once

#include "state/Game.hpp"

namespace lumora {

// At the end of a feature film's cinema run (the seventh week after its release) pays the
// player's equity share and box-office royalty of the worldwide gross `gross`. The records
// are dated one week ahead, the week the summary that follows settles, and each payout gets
// a feed line. Says which payout lists gained a record, so that the funnel's closing phase
// stores them.
struct BoxOfficePayoutsAdded {
  bool equity = false;
  bool royalty = false;
};
BoxOfficePayoutsAdded payBoxOfficeShares(Game& game, const Film& film, double gross);

}  // namespace lumora
