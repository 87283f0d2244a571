/*
 * Lists what drains energy each week and what has moved the weekly maximum, as rows that already
 * carry their signed figure text. energyBreakdownRows reads the acting classes, the job contract
 * and other state fields, plus the ageing and held-bonus figures. energyBreakdownText then prints
 * the rows under the three headings in a fixed section order, whatever order the rows arrive in.
 */
#include "week/EnergyBreakdown.hpp"

#include <algorithm>

#include "platform/foundation/Numbers.hpp"
#include "state/LifeResets.hpp"
#include "week/HomeScreen.hpp"

namespace lumora {

namespace {

// From this age on a roll-over takes 2 off the maximum instead of 1.
constexpr std::int64_t kSteeperAgingAge = 45;

}  // namespace

// MaxEnergyGain breaks out to the final return, so every path returns one of the three static
// strings.
const std::string& energySectionHeading(EnergySection section) {
  static const std::string costs = "ENERGY COSTS (WEEKLY)\n";
  static const std::string loss = "\nMAX ENERGY LOSS\n";
  static const std::string gain = "\nMAX ENERGY GAIN\n";
  switch (section) {
    case EnergySection::WeeklyCosts:
      return costs;
    case EnergySection::MaxEnergyLoss:
      return loss;
    case EnergySection::MaxEnergyGain:
      break;
  }
  return gain;
}

std::vector<EnergyRow> energyBreakdownRows(const Game& game) {
  const GameState& state = game.state;
  std::vector<EnergyRow> rows;
  // Amounts are passed positive and get their sign here: 5 becomes "-5" in a cost row and "+5" in
  // a gain row.
  auto cost = [&rows](EnergySection section, std::string label, std::int64_t amount) {
    rows.push_back({section, std::move(label), "-" + std::to_string(amount)});
  };
  auto gain = [&rows](std::string label, std::int64_t amount) {
    rows.push_back({EnergySection::MaxEnergyGain, std::move(label), "+" + std::to_string(amount)});
  };

  std::int64_t classes = 0;
  // Only classes with at least one week left count, and their costs add up with saturation.
  for (const ActingClass& actingClass : game.allActingClassList)
    if (actingClass.weeksRemaining >= 1) classes = addSaturating(classes, actingClass.energyCost);
  if (classes >= 1) cost(EnergySection::WeeklyCosts, "Acting Lessons ", classes);
  if (state.endorsementWeeklyEnergyCost >= 1)
    cost(EnergySection::WeeklyCosts, "Endorsement Work ", state.endorsementWeeklyEnergyCost);
  if (state.weeklyEnergyCost >= 1) {
    // A contract with 0 or 1 week left reads "week", as in "Job (1 week left) ".
    const std::string weeks = state.weeklyJobContractRemaining < 2 ? " week left) " : " weeks left) ";
    cost(EnergySection::WeeklyCosts, "Job (" + std::to_string(state.weeklyJobContractRemaining) + weeks,
         state.weeklyEnergyCost);
  }
  if (state.openStudioEnergyCost >= 1)
    cost(EnergySection::WeeklyCosts, state.myStudioName + " ", state.openStudioEnergyCost);
  if (state.securityConcernEnergyLoss >= 1)
    cost(EnergySection::WeeklyCosts, "Security Threats ", state.securityConcernEnergyLoss);

  // The ageing row is added on every call, even when the amount taken is 0.
  cost(EnergySection::MaxEnergyLoss, state.ageCount < kSteeperAgingAge ? "Aging (-1/yr) " : "Aging (-2/yr) ",
       agingEnergyTaken(game));
  // A negative checkup total already carries its minus, so it is written directly (-3 shows "-3").
  // A positive total goes under gains below, and 0 shows nowhere.
  if (state.annualCheckupTotal < 0)
    rows.push_back(
        {EnergySection::MaxEnergyLoss, "Annual Checkup ", std::to_string(state.annualCheckupTotal)});
  if (state.energyLossExDrama >= 1)
    cost(EnergySection::MaxEnergyLoss, "Breakup Drama ", state.energyLossExDrama);
  if (state.childAbandonmentEnergyLoss >= 1)
    cost(EnergySection::MaxEnergyLoss, "Child Abandonment ", state.childAbandonmentEnergyLoss);

  if (state.annualCheckupTotal >= 1) gain("Annual Checkup ", state.annualCheckupTotal);
  const EnergyBonusesHeld held = energyBonusesHeld(game);
  if (held.relationship >= 1) gain("Relationship ", held.relationship);
  for (const WeeklyLineItem* line : held.tiers)
    if (line && line->energyBoost >= 1) gain(line->title + " ", line->energyBoost);
  if (held.residence >= 1) gain("Primary Residence ", held.residence);
  if (held.transportation >= 1) gain("Transportation ", held.transportation);
  return rows;
}

std::string energyBreakdownText(const std::vector<EnergyRow>& rows) {
  std::string text;
  for (const EnergySection section :
       {EnergySection::WeeklyCosts, EnergySection::MaxEnergyLoss, EnergySection::MaxEnergyGain}) {
    text += energySectionHeading(section);
    // Within a section, rows keep the order they were pushed in.
    for (const EnergyRow& row : rows)
      if (row.section == section) text += row.label + row.figure + "\n";
  }
  return text;
}

}  // namespace lumora
