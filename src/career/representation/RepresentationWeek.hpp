#pragma once

#include "week/WeekStep.hpp"

namespace lumora::representation {

// This subsystem's rows of the week's table: the agents' and managers' interest, the classes,
// the agent's bookings and the endorsements running down.
WeekSteps weekSteps();

}  // namespace lumora::representation
