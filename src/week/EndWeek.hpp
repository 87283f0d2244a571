#pragma once

#include "state/Game.hpp"

namespace lumora {

// The end-week action's rules, as one store action: the end-week steps of the week's table
// (week/WeekSteps.hpp): the audition funnel with releases and payouts, the weekly energy, the
// job contract, agent and manager interest, both award shows and the bankable-stars drift, all
// with the counters of the week that is ending; then weekNumber and weekNumberForTracking move
// on by one and filmId by two, and the three counters are written. The year does not roll here: the home
// screen's redraw does it (rollOverYear), after the weekly summary has seen week 53 of the old year.
// The save is then checkpointed at the next idle moment (KeyValueStore::checkpointSoon).
void endWeek(Game& game);

// The game's idle step, run whenever it waits on the player with no action under way: the app as
// its event loop is about to block, the simulator and the scenario driver after each week. It
// takes the checkpoint a week's end asked for, so a power cut loses at most the week under way.
// True when it checkpointed.
bool runIdleStep(KeyValueStore& store);

}  // namespace lumora
