#pragma once

// The lifestyle's stored values, lists and selection: homes, vehicles and security.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_LIFESTYLE_KEYS(K, KEYED)                \
  K(Real, realEstateIndex, 1.0, AtLaunch, Reset, Kept) \
  K(Integer, securityBonus, 0, AtLaunch, Reset, Reset) \
  K(Integer, securityConcernEnergyLoss, 0, AtLaunch, Reset, Reset)

#define LUMORA_LIFESTYLE_LISTS(L)                                                                     \
  L(Transportation, allTransportationOwnedList, "saveAllTransportationOwnedList", true, Reset, Reset) \
  L(Property, allPropertyList, "saveAllPropertyList", true, Reset, Reset)                             \
  L(SecurityEvent, allSecurityEvents, "saveAllSecurityEvents", true, Reset, Reset)

#define LUMORA_LIFESTYLE_SELECTION(F)           \
  F(std::int64_t, selectedLifestyleCategory, 0) \
  /* used as a flag */                          \
  F(std::int64_t, transportationShowsGarage, 0) \
  /* used as a flag */                          \
  F(std::int64_t, propertyScreenShowsPortfolio, 0)
