#include "state/GameState.hpp"

#include <algorithm>
#include <iterator>

namespace lumora {

const std::vector<ScalarKey>& scalarKeys() {
#define LUMORA_SCALAR_KEY_ROW_(kind, name, firstLaunch, readBack, restart) \
  {#name, #name, ScalarKind::kind, ReadBack::readBack, Restart::restart},
#define LUMORA_SCALAR_KEYED_ROW_(kind, name, key, firstLaunch, readBack, restart) \
  {#name, key, ScalarKind::kind, ReadBack::readBack, Restart::restart},
  static const std::vector<ScalarKey> keys = {
      LUMORA_GAME_STATE_KEYS(LUMORA_SCALAR_KEY_ROW_, LUMORA_SCALAR_KEYED_ROW_)};
#undef LUMORA_SCALAR_KEY_ROW_
#undef LUMORA_SCALAR_KEYED_ROW_
  return keys;
}

TakeOver takeOverRule(std::string_view name) {
  static constexpr std::string_view kHeir[] = {
      "totalCashAvailable",   "totalFans",        "myName",           "ageCount",         "talentTrait1",
      "talentTrait2",         "talentTrait3",     "talentTrait4",     "talentTrait5",     "talentTraitCost1",
      "talentTraitCost2",     "talentTraitCost3", "talentTraitCost4", "talentTraitCost5", "totalEnergyMax",
      "totalEnergyAvailable", "isMale",           "experiencePoints"};
  // The heir resets, routine by routine.
  // clang-format off
  static constexpr std::string_view kReset[] = {
      "weeklyEnergyCost", "weeklyJobContractRemaining", "annualCheckupTotal", "weeklyJobIncome", "weeklyExpenses",
      "managerCommission", "managerPromotionBoost", "netWorthSinceLastChecked", "followerCount", "chirpId",
      "agentResidualBonus", "agentRoyaltyBonus", "agentCommission", "agentFanBonus", "memberSince",
      "showreelScore", "existingFootageScore", "headshotScore",
      "askForMoneyEnergyCost", "childEnergyCost", "childAbandonmentEnergyLoss", "signPrenup", "ageAtTakeover",
      "energyLossExDrama",
      "awardId", "numberOfInterestedTalentAgents", "numberOfInterestedManagers",
      "talentTrait6", "talentTrait7", "talentTrait8", "talentTrait9", "talentTrait10",
      "talentTraitCost6", "talentTraitCost7", "talentTraitCost8", "talentTraitCost9", "talentTraitCost10",
      "isSAG", "workDuesPaidSAG", "philanthropyBonus", "aboutDescription", "birthYear", "myActivityFeed",
      "filmId", "auditionSelection", "securityBonus", "saveFameLevel", "writtenReview",
      "securityConcernEnergyLoss",
      "imbdQuotes",
      "endorsementWeeklyEnergyCost", "hasAgentRoyalty"};
  // clang-format on
  if (std::find(std::begin(kHeir), std::end(kHeir), name) != std::end(kHeir)) return TakeOver::Heir;
  if (std::find(std::begin(kReset), std::end(kReset), name) != std::end(kReset)) return TakeOver::Reset;
  return TakeOver::Kept;
}

}  // namespace lumora
