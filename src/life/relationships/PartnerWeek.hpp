#pragma once

#include <optional>
#include <string>

#include "life/relationships/MatchEndings.hpp"
#include "state/Game.hpp"
#include "week/WeekStep.hpp"
#include "week/WeeklySummarySteps.hpp"  // PartnerLeavingAlert

namespace lumora {

// The week of the actor's love life: the partner's relationship meter falls by their upkeep, a
// pregnancy counts down to a birth, the partner now and then posts, and a meter below zero
// ends the relationship (a break-up with a parting post, or a divorce that can take half of the
// actor's wealth). Returns the alert to present when the partner left. Nothing happens without
// a partner.
std::optional<PartnerLeavingAlert> runFamilyAndPartnerWeek(Game& game);

namespace relationships {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace relationships

}  // namespace lumora
