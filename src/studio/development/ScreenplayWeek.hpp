#pragma once

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// Counts screenplays being written down a week, and in weeks 24 and 48 of the year offers the
// finished ones for sale; a sale adds its price to the cash (and stores it).
void advanceScreenplays(Game& game);

namespace development {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace development

}  // namespace lumora
