#pragma once

#include <cstdint>

#include "state/Game.hpp"

namespace lumora {

// Fans come from the titles in which the actor plays a principal: at the release and in
// every week of a cinema run or a television season. The week's gains gather in
// fansGainedThisWeek and are settled once, at the end of the week's first step.

// 1.0 up to 100 fans, then +0.1 for each tenfold up to 1.6 (to 100,000,000); 1.7 above
// that and for a negative count.
double fanMultiplier(std::int64_t fans);

// Fans won from one title in one week: a draw from the budget's band × multiplier ×
// score / 100 × weekFactor × agentFanBonus, whole. A product that is not a number gains 0.
std::int64_t titleFanGain(Game& game, std::int64_t budget, double multiplier, double score,
                          double weekFactor);

// Adds the week's gain to totalFans, 60 to 90 % of it to followerCount, and writes both.
// fansGainedThisWeek keeps its value for the weekly summary.
void settleWeeklyFans(Game& game);

}  // namespace lumora
