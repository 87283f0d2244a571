#pragma once

#include <cstdint>

#include "state/GameState.hpp"

namespace lumora {

// How hard a principal role is to land, from its terms, the title's kind and budget, and
// whether the actor is a union member (agent bookings and royalty offers store it in
// Audition::auditionDifficulty).
double auditionDifficulty(const GameState& state, std::int64_t isPrincipal, std::int64_t isUnion, std::int64_t pay,
                          std::int64_t budget, std::int64_t typeOfFilm, std::int64_t episodes, double residual);

}  // namespace lumora
