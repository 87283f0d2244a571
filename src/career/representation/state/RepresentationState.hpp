#pragma once

// Representation's stored values, lists and selection: agents, managers, acting classes and endorsements,
// and the fame level the trait training stores.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_REPRESENTATION_KEYS(K, KEYED)                            \
  K(Integer, numberOfInterestedTalentAgents, 0, AtLaunch, Reset, Reset) \
  K(Real, agentRoyaltyBonus, 0.0, AtLaunch, Reset, Reset)               \
  K(Real, agentResidualBonus, 0.0, AtLaunch, Reset, Reset)              \
  K(Real, agentCommission, 0.0, AtLaunch, Reset, Reset)                 \
  K(Real, agentFanBonus, 1.0, AtLaunch, Reset, Reset)                   \
  K(Integer, numberOfInterestedManagers, 0, AtLaunch, Reset, Reset)     \
  K(Real, managerPromotionBoost, 0.0, AtLaunch, Reset, Reset)           \
  K(Real, managerCommission, 0.0, AtLaunch, Reset, Reset)               \
  K(Integer, listPulse, 0, AtLaunch, Kept, Kept)                        \
  K(Integer, saveFameLevel, 0, AtLaunch, Reset, Reset)                  \
  K(Integer, endorsementId, 0, AtLaunch, Kept, Kept)                    \
  K(Integer, endorsementWeeklyEnergyCost, 0, AtLaunch, Reset, Reset)    \
  K(Integer, hasAgentRoyalty, 0, AtLaunch, Reset, Reset)

#define LUMORA_REPRESENTATION_LISTS(L)                                             \
  L(ActingClass, allActingClassList, "saveAllActingClassList", true, Reset, Reset) \
  L(TalentAgent, allTalentAgents, "saveAllTalentAgents", true, Reset, Reset)       \
  L(Manager, allManagers, "saveAllManagers", true, Reset, Reset)                   \
  L(Endorsement, allEndorsements, "saveAllEndorsements", true, Reset, Reset)

#define LUMORA_REPRESENTATION_SELECTION(F)  \
  F(std::int64_t, selectedTalentAgentId, 0) \
  F(std::int64_t, selectedManagerId, 0)     \
  F(std::int64_t, selectedEndorsementId, 0)
