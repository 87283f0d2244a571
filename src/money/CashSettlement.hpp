#pragma once

#include <cstdint>
#include <string>

#include "money/Payments.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "week/WeekStep.hpp"
#include "week/WeeklySummarySteps.hpp"  // PayDay

namespace lumora {

// The week's pay day: session fees of roles shot last week, commercial residuals, union dues,
// every payout stamped with this week, endorsements, the part-time job, less the weekly
// expenses. Changes the cash by the difference and resets the week's fan count.
PayDay settleWeeklyCash(Game& game);

namespace money {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace money

}  // namespace lumora
