#pragma once

#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "state/Game.hpp"

namespace lumora::testing {

// The first posting of the casting network shown that a tap would open the casting board for;
// -1 when every one is refused.
inline int firstOpenPosting(const Game& game) {
  const auto* postings = game.selection.shown.find<CastingNetworkPostings>();
  for (std::size_t row = 0; postings && row < postings->size(); ++row)
    if (postingVerdict(game, (*postings)[row])) return int(row);
  return -1;
}

}  // namespace lumora::testing
