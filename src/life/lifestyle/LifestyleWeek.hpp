#pragma once

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// Closing the summary lets the real-estate index drift, kept within 0.51 and 1.49.
void driftRealEstateIndex(Game& game);

namespace lifestyle {
// This subsystem's rows of the week's table: the security check and the real-estate index.
WeekSteps weekSteps();
}  // namespace lifestyle

}  // namespace lumora
