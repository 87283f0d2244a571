#pragma once

#include <cstdint>

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// Kinds of security incident (SecurityEvent::typeOfEvent).
enum SecurityEventKind : std::int64_t {
  kStalkingEvent = 0,
  kBreakInEvent = 1,
  kSocialHackEvent = 2,
  kIdentityTheftEvent = 3,
  kBlackmailEvent = 4,
};

// The risk of an incident from the fame level: the strength of an attempt is drawn up to it.
std::int64_t securityRisk(std::int64_t fameLevel);

// The kind of an attempt from a draw of 0 to 100.
std::int64_t securityEventKind(std::int64_t draw);

// Every fourth week a famous actor may suffer a security incident, which the security plan
// can stop. Writes one feed line, keeps the tally per kind and the weekly energy drain.
void runSecurityCheck(Game& game);

namespace lifestyle {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace lifestyle

}  // namespace lumora
