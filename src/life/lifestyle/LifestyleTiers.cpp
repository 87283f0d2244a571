/*
 * Implements the food and health tiers as weekly expense lines. Each is marked with
 * kLifestyleLineCategory and carries the tier's category in typeOfExpense. The lookups find the
 * held line by that pair and name its tier by matching titles. recordLifestyleTier and
 * clearLifestyleTier keep totalEnergyMax in step: they subtract the removed line's stored
 * energyBoost, add any new tier's boost, then save the lines and the changed state fields.
 */
#include "life/lifestyle/LifestyleTiers.hpp"

#include "life/lifestyle/LifestyleLines.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

using lifestyle_lines::currency;
using lifestyle_lines::firstLine;

std::string upper(const std::string& text) {
  return uppercasedText(text);
}

// Both fields must match, so an expense line with the same typeOfExpense but another category is
// never taken for a tier.
bool isTierLine(const WeeklyLineItem& line, std::int64_t category) {
  return line.category == kLifestyleLineCategory && line.typeOfExpense == category;
}

}  // namespace

const std::array<LifestyleTier, 5>* lifestyleTiers(std::int64_t category) {
  if (category == kLifestyleFoodCategory) return &kFoodTiers;
  if (category == kLifestyleHealthCategory) return &kHealthTiers;
  return nullptr;
}

std::string lifestyleCategoryTitle(std::int64_t category) {
  if (category == kLifestyleFoodCategory) return "FOOD";
  if (category == kLifestyleHealthCategory) return "HEALTH";
  return {};
}

std::string lifestyleDescription(const Game& game, std::int64_t category) {
  std::string opening;
  if (category == kLifestyleFoodCategory) opening = "Eating healthy increases your max energy.";
  if (category == kLifestyleHealthCategory) opening = "Taking care of your body increases your max energy.";
  // An unknown category returns empty before any held line is looked for.
  if (opening.empty()) return {};
  if (const WeeklyLineItem* held = heldLifestyleLine(game, category))
    return opening + " You are currently paying for " + held->title + ".";
  return opening;
}

std::string weeklyExpensesText(const Game& game) {
  double sum = 0;
  // Sums every expense line, not just tier lines. Lines of 100 and 250 give 350, shown with no
  // cents.
  for (const WeeklyLineItem& line : game.allWeeklyLineItems)
    if (line.isExpense) sum += line.amount;
  return " Weekly Expenses: " + currency(sum);
}

const WeeklyLineItem* heldLifestyleLine(const Game& game, std::int64_t category) {
  for (const WeeklyLineItem& line : game.allWeeklyLineItems)
    if (isTierLine(line, category)) return &line;
  return nullptr;
}

std::optional<std::size_t> heldLifestyleOption(const Game& game, std::int64_t category) {
  const WeeklyLineItem* held = heldLifestyleLine(game, category);
  const auto* tiers = lifestyleTiers(category);
  if (!held || !tiers) return std::nullopt;
  // The option is found by title, so a held line whose title matches no current tier gives none.
  for (std::size_t i = 0; i < tiers->size(); ++i)
    if (held->title == (*tiers)[i].title) return i;
  return std::nullopt;
}

TierAlert lifestyleTierAlert(const Game& game, const LifestyleTier& tier, std::size_t option) {
  TierAlert alert;
  alert.title = upper(tier.title);
  const std::string cost = currency(tier.cost);
  // Affordable when cost does not exceed cash; a 50 tier with exactly 50 cash is affordable.
  alert.affordable = tier.cost <= game.state.totalCashAvailable;
  if (alert.affordable) {
    alert.message =
        "DUE NOW: " + cost + "\n\nSelecting this option will increase your weekly expenses by " + cost;
    // Option 0 leaves out the energy phrase, even though its tier's boost is still granted when
    // held.
    if (option > 0) alert.message += " and your MAX ENERGY by +" + std::to_string(tier.boost);
  } else {
    alert.message =
        "Selecting this option requires an initial payment of " + cost + " which you do not currently have.";
  }
  return alert;
}

void recordLifestyleTier(Game& game, std::int64_t category, const LifestyleTier& tier) {
  GameState& state = game.state;
  // Only the first matching line is removed, and the new line is appended at the end of the list.
  auto held = firstLine(game, [&](const WeeklyLineItem& line) { return isTierLine(line, category); });
  if (held != game.allWeeklyLineItems.end()) {
    // The old line's stored boost comes off before the new one is added. Switching from a +3 tier
    // to a +5 tier raises the maximum by 2 net.
    state.totalEnergyMax -= held->energyBoost;
    game.allWeeklyLineItems.erase(held);
  }
  state.totalEnergyMax += tier.boost;
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = kLifestyleLineCategory,
                                                   .title = tier.title,
                                                   .amount = tier.cost,
                                                   .year = state.yearNumber,
                                                   .isExpense = true,
                                                   .typeOfExpense = category,
                                                   .energyBoost = tier.boost});
  // The full weekly cost is charged now, even when replacing a tier, and nothing of the old tier
  // is refunded.
  state.totalCashAvailable -= tier.cost;
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalEnergyMax, &GameState::totalCashAvailable);
}

void clearLifestyleTier(Game& game, std::int64_t category) {
  auto held = firstLine(game, [&](const WeeklyLineItem& line) { return isTierLine(line, category); });
  if (held != game.allWeeklyLineItems.end()) {
    game.state.totalEnergyMax -= held->energyBoost;
    game.allWeeklyLineItems.erase(held);
  }
  // Saves even when no tier was held, in which case the list and maximum are unchanged.
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalEnergyMax);
}

}  // namespace lumora
