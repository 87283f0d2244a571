#pragma once

#include "state/Game.hpp"

namespace lumora {

// The end-week action's rules, as one store action: the end-week steps of the week's table
// (week/WeekSteps.hpp): the audition funnel with releases and payouts, the weekly energy, the
// job contract, agent and manager interest, both award shows and the bankable-stars drift, all
// with the counters of the week that is ending; then weekNumber and weekNumberForTracking move
// on by one and filmId by two, and the three counters are written. The year does not roll here: the home
// screen's redraw does it (rollOverYear), after the weekly summary has seen week 53 of the old year.
// The save is then checkpointed at the next idle moment (KeyValueStore::checkpointSoon, runIdleStep).
void endWeek(Game& game);

}  // namespace lumora
