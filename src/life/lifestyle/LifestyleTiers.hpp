#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"
#include "state/WeeklyLineTables.hpp"

// The food and health tiers: a weekly line each that raises the maximum energy while it is held.

namespace lumora {

inline constexpr std::int64_t kLifestyleFoodCategory = kFoodTierExpense;
inline constexpr std::int64_t kLifestyleHealthCategory = kHealthTierExpense;

// The five tiers of a category, cheapest first; none for a code other than food or health.
const std::array<LifestyleTier, 5>* lifestyleTiers(std::int64_t category);
// "FOOD" or "HEALTH"; empty for any other code.
std::string lifestyleCategoryTitle(std::int64_t category);
// The category's description, naming the tier held; empty for any other code.
std::string lifestyleDescription(const Game& game, std::int64_t category);
// " Weekly Expenses: " and the sum of every expense line as whole currency.
std::string weeklyExpensesText(const Game& game);
// The first line of the category's tier, if one is held.
const WeeklyLineItem* heldLifestyleLine(const Game& game, std::int64_t category);
// The held tier's option, 0 to 4, named by its line's title; none when no tier is held.
std::optional<std::size_t> heldLifestyleOption(const Game& game, std::int64_t category);
// The alert of a tier's option before confirming: title, and the message asking to confirm or
// telling the cash is short (`affordable`).
struct TierAlert {
  std::string title;
  std::string message;
  bool affordable = false;
};
TierAlert lifestyleTierAlert(const Game& game, const LifestyleTier& tier, std::size_t option);
// Holds the tier: replaces the category's line and its boost, pays the first week at once.
void recordLifestyleTier(Game& game, std::int64_t category, const LifestyleTier& tier);
// Drops the category's tier and its boost; nothing is refunded.
void clearLifestyleTier(Game& game, std::int64_t category);

}  // namespace lumora
