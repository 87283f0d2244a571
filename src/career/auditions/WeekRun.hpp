#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "state/GameState.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

// What one run of the week's first step (the funnel, releases and payouts) carries from
// one title to the next, to be settled once in its closing phase.
struct WeekRun {
  double agentRelationshipDelta = 0.0;  // summed over the agent's roles, applied once
  std::string boxOfficePostText;        // every domestic figure of the week, in funnel order
  bool boxOfficePostPending = false;
  bool boxOfficeChanged = false;
  std::size_t boxOfficeFirstChanged = std::numeric_limits<std::size_t>::max();  // row changed or added
  bool ratingsChanged = false;
  std::vector<std::size_t> filmsChanged;      // positions in allFilmList changed in place
  std::vector<std::size_t> ratingsChangedAt;  // positions in allRatings changed in place
  bool equityPayoutsAdded = false;
  bool royaltyPayoutsAdded = false;
};

}  // namespace lumora
