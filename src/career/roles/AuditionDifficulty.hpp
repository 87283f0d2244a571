#pragma once

#include <cstdint>

#include "state/GameState.hpp"

namespace lumora {

// How hard a principal role is to land, scored once when an agent booking or a royalty
// offer makes the role: residual × 100, the principal, budget, pay and union terms, and a
// term by the kind of title. Only isSAG is read from the state.
double auditionDifficulty(const GameState& state, std::int64_t isPrincipal, std::int64_t isUnion,
                          std::int64_t pay, std::int64_t budget, std::int64_t typeOfFilm,
                          std::int64_t episodes, double residual);

}  // namespace lumora
