#pragma once

#include "state/Game.hpp"

namespace lumora {

// The signed talent agent's weekly work: every `weekToSendAudition` weeks of the calendar the
// agent finds a principal part in a film, series or commercial of its kind and adds it to the
// actor's roles (showreel sent, audition lined up or part booked), with a feed line.
void runAgentBooking(Game& game);

}  // namespace lumora
