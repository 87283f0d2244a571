#pragma once

#include <cstdint>

#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

// Kinds of security incident (SecurityEvent::typeOfEvent).
enum SecurityEventKind : std::int64_t {
  kStalkingEvent = 0,
  kBreakInEvent = 1,
  kSocialHackEvent = 2,
  kIdentityTheftEvent = 3,
  kBlackmailEvent = 4,
};

// The risk of an incident from the fame level, 0 to 130: the strength of an attempt is drawn up
// to it, and the security screen shows it.
std::int64_t fameRiskPercent(std::int64_t fameLevel);
// The colour the risk is shown in: green, orange, yellow, red as it grows.
Ink riskColor(std::int64_t risk);

// The kind of an attempt from a draw of 0 to 100.
std::int64_t securityEventKind(std::int64_t draw);

// Every fourth week a famous actor may suffer a security incident, which the security plan
// can stop. Writes one feed line, keeps the tally per kind and the weekly energy drain.
void runSecurityCheck(Game& game);

}  // namespace lumora
