#include "week/EnergyBreakdown.hpp"

#include <algorithm>

#include "platform/foundation/Numbers.hpp"
#include "state/LifeResets.hpp"
#include "week/HomeScreen.hpp"

namespace lumora {

namespace {

constexpr std::int64_t kFirstYear = 2025;
constexpr std::int64_t kStartingAge = 18;
// From this age on a roll-over takes 2 off the maximum instead of 1.
constexpr std::int64_t kSteeperAgingAge = 45;

const WeeklyLineItem* lastLifestyleLine(const std::vector<WeeklyLineItem>& lines,
                                        std::int64_t typeOfExpense) {
  const WeeklyLineItem* found = nullptr;
  for (const WeeklyLineItem& line : lines)
    if (line.category == 0 && line.typeOfExpense == typeOfExpense) found = &line;
  return found;
}

}  // namespace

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

std::int64_t firstYearOfPlay(const Game& game) {
  const GameState& state = game.state;
  // A life begun in 2025 at 18 ages one year per year played.
  if (subtractSaturating(state.yearNumber, kFirstYear) == subtractSaturating(state.ageCount, kStartingAge))
    return kFirstYear;
  // An heir's life begins with the take-over, the last legacy written.
  if (!game.allLegacyList.empty()) {
    const std::int64_t takeOver = game.allLegacyList.back().yearPassed;
    if (takeOver >= kFirstYear && takeOver <= state.yearNumber) return takeOver;
  }
  return kFirstYear;
}

std::int64_t agingEnergyLoss(std::int64_t ageCount, std::int64_t years) {
  if (years <= 0) return 0;
  // The roll-overs brought the age to ageCount - years + 1 ... ageCount.
  const std::int64_t steeperYears =
      std::clamp(subtractSaturating(ageCount, kSteeperAgingAge - 1), std::int64_t{0}, years);
  return addSaturating(years, steeperYears);
}

std::vector<EnergyRow> energyBreakdownRows(const Game& game) {
  const GameState& state = game.state;
  std::vector<EnergyRow> rows;
  auto cost = [&rows](EnergySection section, std::string label, std::int64_t amount) {
    rows.push_back({section, std::move(label), "-" + std::to_string(amount)});
  };
  auto gain = [&rows](std::string label, std::int64_t amount) {
    rows.push_back({EnergySection::MaxEnergyGain, std::move(label), "+" + std::to_string(amount)});
  };

  std::int64_t classes = 0;
  for (const ActingClass& actingClass : game.allActingClassList)
    if (actingClass.weeksRemaining >= 1) classes = addSaturating(classes, actingClass.energyCost);
  if (classes >= 1) cost(EnergySection::WeeklyCosts, "Acting Lessons ", classes);
  if (state.endorsementWeeklyEnergyCost >= 1)
    cost(EnergySection::WeeklyCosts, "Endorsement Work ", state.endorsementWeeklyEnergyCost);
  if (state.weeklyEnergyCost >= 1) {
    const std::string weeks = state.weeklyJobContractRemaining < 2 ? " week left) " : " weeks left) ";
    cost(EnergySection::WeeklyCosts, "Job (" + std::to_string(state.weeklyJobContractRemaining) + weeks,
         state.weeklyEnergyCost);
  }
  if (state.openStudioEnergyCost >= 1)
    cost(EnergySection::WeeklyCosts, state.myStudioName + " ", state.openStudioEnergyCost);
  if (state.securityConcernEnergyLoss >= 1)
    cost(EnergySection::WeeklyCosts, "Security Threats ", state.securityConcernEnergyLoss);

  const std::int64_t years =
      std::max<std::int64_t>(subtractSaturating(state.yearNumber, firstYearOfPlay(game)), 0);
  // The roll-overs stop at the lowest maximum, so ageing can never have taken more than the
  // life's starting maximum down to it.
  const std::int64_t mostAgingCanTake =
      std::max<std::int64_t>(subtractSaturating(newLifeEnergy(state), kLowestEnergyMax), 0);
  cost(EnergySection::MaxEnergyLoss, state.ageCount < kSteeperAgingAge ? "Aging (-1/yr) " : "Aging (-2/yr) ",
       std::min(agingEnergyLoss(state.ageCount, years), mostAgingCanTake));
  if (state.annualCheckupTotal < 0)
    rows.push_back(
        {EnergySection::MaxEnergyLoss, "Annual Checkup ", std::to_string(state.annualCheckupTotal)});
  if (state.energyLossExDrama >= 1)
    cost(EnergySection::MaxEnergyLoss, "Breakup Drama ", state.energyLossExDrama);
  if (state.childAbandonmentEnergyLoss >= 1)
    cost(EnergySection::MaxEnergyLoss, "Child Abandonment ", state.childAbandonmentEnergyLoss);

  if (state.annualCheckupTotal >= 1) gain("Annual Checkup ", state.annualCheckupTotal);
  std::int64_t relationship = 0;
  for (const Matches& match : game.allMatchesList)
    if (match.relationshipState >= 1) relationship = addSaturating(relationship, match.energyBonus);
  if (relationship >= 1) gain("Relationship ", relationship);
  for (const std::int64_t tier : {kFoodTierExpense, kHealthTierExpense}) {
    const WeeklyLineItem* line = lastLifestyleLine(game.allWeeklyLineItems, tier);
    if (line && line->energyBoost >= 1) gain(line->title + " ", line->energyBoost);
  }
  std::int64_t residence = 0;
  for (const Property& property : game.allPropertyList)
    if (property.isPrimary >= 1) residence = addSaturating(residence, property.energyBoost);
  if (residence >= 1) gain("Primary Residence ", residence);
  std::int64_t transportation = 0;
  for (const Transportation& vehicle : game.allTransportationOwnedList)
    if (vehicle.energyBonus >= 1) transportation = addSaturating(transportation, vehicle.energyBonus);
  if (transportation >= 1) gain("Transportation ", transportation);
  return rows;
}

std::string energyBreakdownText(const std::vector<EnergyRow>& rows) {
  std::string text;
  for (const EnergySection section :
       {EnergySection::WeeklyCosts, EnergySection::MaxEnergyLoss, EnergySection::MaxEnergyGain}) {
    text += energySectionHeading(section);
    for (const EnergyRow& row : rows)
      if (row.section == section) text += row.label + row.figure + "\n";
  }
  return text;
}

}  // namespace lumora
