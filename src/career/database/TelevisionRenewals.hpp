#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

namespace lumora {

// A season is judged this many weeks after its release.
inline constexpr std::int64_t kRenewalWaitWeeks = 11;

// "st", "nd", "rd" or "th" for 1 to 30; empty for every other number.
std::string seasonOrdinalSuffix(std::int64_t n);

// Decides, eleven weeks after release, whether each released season of a series with a
// principal part is renewed: a renewal books the next season with pay raised by how well the
// season was rated; otherwise the part is closed. Both are stored and reported in the feed.
void runTelevisionRenewals(Game& game);

}  // namespace lumora
