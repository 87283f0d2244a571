#pragma once

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// The first half of the week's simulation. In one pass over allAuditionList it moves every
// role one step along its funnel (a submission may bring an invitation or silence, an
// audition a booking or a rejection, a booking wraps into a Film in its shooting week) and
// releases and tracks the wrapped titles. It then stores the audition, film and experience
// lists (and the box-office, ratings and payout lists when they changed), posts the week's
// box-office news, settles the agent's standing and the week's fans and writes the
// experience points. Reads the counters of the week that is ending.
void processWeekRolesAndReleases(Game& game);

namespace auditions {
// This subsystem's rows of the week's table: the funnel with the releases.
WeekSteps weekSteps();
}  // namespace auditions

}  // namespace lumora
