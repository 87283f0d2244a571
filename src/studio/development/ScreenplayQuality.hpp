#pragma once

#include <cstdint>

#include "state/Game.hpp"

namespace lumora {

// The starting quality of a new screenplay, from the two writing traits and the experience:
// a few points of luck around their mean, never below 1 (a poor roll gives 1 to 5) and not
// capped (a master writer reaches 105). New screenplays and renewed titles both draw it.
std::int64_t screenplayQualityRoll(Game& game);

}  // namespace lumora
