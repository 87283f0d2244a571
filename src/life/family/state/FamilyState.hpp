#pragma once

// The family's stored values, lists and selection: the children, their costs and the retired lives.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_FAMILY_KEYS(K, KEYED)                                \
  K(Integer, childEnergyCost, 0, AtLaunch, Reset, Reset)            \
  K(Integer, childAbandonmentEnergyLoss, 0, AtLaunch, Reset, Reset) \
  K(Integer, ageAtTakeover, 0, AtLaunch, Reset, Reset)              \
  K(Integer, childId, 0, AtLaunch, Kept, Kept)

#define LUMORA_FAMILY_LISTS(L)                                   \
  L(Child, allChildList, "saveAllChildList", true, Reset, Reset) \
  L(Legacy, allLegacyList, "saveAllLegacyList", true, Kept, Kept)

#define LUMORA_FAMILY_SELECTION(F)                  \
  F(std::int64_t, selectedChildIndex, 0)            \
  /* the retired life the dynasty's detail shows */ \
  F(std::int64_t, selectedDynastyRow, 0)
