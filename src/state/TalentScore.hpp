#pragma once

#include <cstdint>

#include "state/GameState.hpp"

namespace lumora {

// The actor's overall talent: the five acting traits, plus the weakest of them and the
// experience level (experience points in hundreds, at most 100) counted again, over seven.
std::int64_t overallTalentScore(const GameState& state);

}  // namespace lumora
