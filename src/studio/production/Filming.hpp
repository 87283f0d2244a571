#pragma once

#include <cstdint>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// The year of an absolute week: the game's year, or the next one when the week's place in its
// year (w mod 52, with 0 counting as 1) comes before this week.
std::int64_t yearOfAbsoluteWeek(const GameState& state, std::int64_t week);

// What the accepted cast of a title brings: (10 + sum of 1.05^p * p) / k over the k accepted
// records, p = rating / 10, plus 1 for a lead; 10 with nobody accepted.
double castPower(const std::vector<CastMember>& titleCast);

// The editing share scored against a quarter of the budget (25 % gives 100); 0 when the title has
// no total budget, so no undefined figure reaches the ratings.
double editingScore(double editingBudget, double totalBudget);

// The director's luck on set: a draw up to the production trait, times 0.75, to two decimals.
double productionBonusRoll(Game& game);

// The title's quality from the directing traits, the studio's equipment, experience, the bonus,
// the cast's power, the screenplay and the editing score; to two decimals. One draw.
double studioPerformanceRating(Game& game, double bonus, double castPower, double screenplayRating,
                               double editingScore);

// The player's directing score: the five directing traits with the weakest of them and the
// experience level counted again, over seven.
std::int64_t overallDirectingScore(const GameState& state);

// The anticipation the player's fans bring (one draw, none at ten billion fans and more).
std::int64_t fanHype(RandomSource& random, std::int64_t totalFans, std::int64_t fameLevel);
// The anticipation the title's budget brings (one draw); a budget in no band gets the least.
std::int64_t budgetHype(RandomSource& random, double budget);

// Puts the selected studio title into production: charges the cast and location over-spend,
// fixes the filming and release weeks, rates the title and its director, sets its hype, hands
// the accepted cast's royalties out of the studio's share (never below nothing) and moves it to
// filming.
void startFilming(Game& game);

}  // namespace lumora
