#pragma once

// The studio's production: its equipment levels, budgets, cast and locations, and what the casting and
// location screens pick.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_STUDIO_PRODUCTION_KEYS(K, KEYED)          \
  K(Integer, studioCamera, 1, AtLaunch, Reset, Kept)     \
  K(Integer, studioCostume, 1, AtLaunch, Reset, Kept)    \
  K(Integer, studioLighting, 1, AtLaunch, Reset, Kept)   \
  K(Integer, studioSoundStage, 1, AtLaunch, Reset, Kept) \
  K(Integer, studioSpecialEffects, 1, AtLaunch, Reset, Kept)

#define LUMORA_STUDIO_PRODUCTION_LISTS(L)                                 \
  L(Budget, allBudgets, "saveAllBudgets", true, Reset, Reset)             \
  L(CastMember, allCastMembers, "saveAllCastMembers", true, Reset, Reset) \
  L(StudioLocation, allStudioLocations, "saveAllStudioLocations", true, Reset, Reset)

#define LUMORA_STUDIO_PRODUCTION_SELECTION(F)                                 \
  F(std::int64_t, selectedStudioFilmId, 0)                                    \
  /* the Bankable id of the star last tapped on the studio cast list */       \
  F(std::int64_t, selectedCastId, 0)                                          \
  /* the cast list's offers, stored when it closes */                         \
  F(std::vector<CastMember>, pendingCastOffers, )                             \
  /* the stars picked on this visit of the cast list */                       \
  F(CastSelectionLists, castSelectionLists, )                                 \
  /* the tap price of the star last picked */                                 \
  F(std::int64_t, selectedCastPrice, 0)                                       \
  /* the rating of the star last tapped or untapped */                        \
  F(std::int64_t, selectedCastRating, 0)                                      \
  /* the places picked on this visit */                                       \
  F(std::vector<std::int64_t>, studioLocationChoices, )                       \
  /* what each of them costs, entry by entry */                               \
  F(std::vector<double>, studioLocationChoiceCosts, )                         \
  /* the studio budget typed on the budget screen, screenplay not included */ \
  F(double, plannedStudioBudget, 0.0)
