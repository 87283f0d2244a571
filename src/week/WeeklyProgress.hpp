#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

namespace lumora {

// Counts the running acting classes down a week and credits their experience; a class that
// reaches its last week is reported in the feed.
void advanceActingClasses(Game& game);

// Lets the popularity of each released film and series drift towards its rating.
void driftFilmPopularity(Game& game);

}  // namespace lumora
