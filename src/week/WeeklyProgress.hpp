#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

namespace lumora {

// The name of an acting class by its number (1 to 15); a number outside the table names the
// class generically rather than reading past it.
std::string actingClassName(std::int64_t classId);

// Counts the running acting classes down a week and credits their experience; a class that
// reaches its last week is reported in the feed.
void advanceActingClasses(Game& game);

// Lets the popularity of each released film and series drift towards its rating.
void driftFilmPopularity(Game& game);

}  // namespace lumora
