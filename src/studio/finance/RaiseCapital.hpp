#pragma once

#include <cstdint>
#include <string>

#include "actions/Action.hpp"
#include "state/Game.hpp"
#include "text/StyledText.hpp"

namespace lumora {

inline constexpr std::int64_t kLowestCapitalStake = 1;
inline constexpr std::int64_t kHighestCapitalStake = 49;
inline constexpr std::int64_t kCapitalOfferEnergy = 25;

// The investors' chance, in percent, for a stake of `stake` percent: the return the player has
// shown per dollar, plus 15, less 2 for each percent above the first.
double capitalChance(const GameState& state, std::int64_t stake);
// What the stake brings of the planned budget.
double capitalInvestment(double plannedBudget, std::int64_t stake);

// "$200,000 INVESTMENT", "10%", "15% Chance".
std::string capitalInvestmentText(double plannedBudget, std::int64_t stake);
std::string capitalChanceText(double chance);

// The screen's heading: the title, its plot and the terms of the deal. Empty without a budget
// for the selected title.
StyledText capitalOfferDetails(const Game& game);

// One offer to investors for `stake` percent: a draw from 1 to 100 under the chance wins the
// deal, which is only kept in memory until the budget is saved. The alert tells either way.
struct CapitalOfferResult {
  bool dealt = false;
  std::string title;
  std::string message;
};
CapitalOfferResult makeCapitalOffer(Game& game, std::int64_t stake);

}  // namespace lumora
