#pragma once

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// CastMember::typeOfResponse codes.
inline constexpr std::int64_t kCastWaiting = 0;
inline constexpr std::int64_t kCastCounterOffer = 1;
inline constexpr std::int64_t kCastAccepted = 2;
inline constexpr std::int64_t kCastDeclined = 3;

// The answers of the actors the studio made offers to: each offer's wait counts down a week;
// when it is over the actor accepts (the fee goes to the title's cast spending), counters with
// a higher fee and royalty, or declines. Each answer is added at the end of the week's feed.
void runCastReplies(Game& game);

namespace production {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace production

}  // namespace lumora
