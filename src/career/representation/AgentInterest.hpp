#pragma once

#include "state/Game.hpp"

namespace lumora {

// In weeks 10, 20, ... a union member with at least 5 booked principal roles may interest
// one more talent agent: a chance of (experience level - 1) in 100.
void rollTalentAgentInterest(Game& game);

// The same for managers, in weeks 15, 30 and 45, from 15 booked principal roles.
void rollManagerInterest(Game& game);

}  // namespace lumora
