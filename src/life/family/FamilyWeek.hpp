#pragma once

#include <optional>
#include <string>

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// The alert the summary presents when the partner leaves (one action that only closes it).
struct PartnerLeavingAlert {
  std::string title;
  std::string message;
  std::string actionTitle;  // "💔" after a break-up, "✍️" after a divorce
};

// The week of the actor's love life: the partner's relationship meter falls by their upkeep, a
// pregnancy counts down to a birth, the partner now and then posts, and a meter below zero
// ends the relationship (a break-up with a parting post, or a divorce that can take half of the
// actor's wealth). Returns the alert to present when the partner left. Nothing happens without
// a partner.
std::optional<PartnerLeavingAlert> runFamilyAndPartnerWeek(Game& game);

// Half of the couple's wealth (cash, property at today's index, vehicles less 2.5 % a year),
// never below 0: a divorce takes what was built, it does not pay the actor's debts.
double divorceShare(const Game& game);

// The share as short currency text: whole below 1,000, then thousands to trillions with at most
// one fraction digit and "K", "M", "B" or "T"; empty from 1,000 trillion on.
std::string divorceShareText(double share);

namespace family {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace family

}  // namespace lumora
