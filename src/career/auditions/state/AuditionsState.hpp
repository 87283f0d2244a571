#pragma once

// The auditions' stored values, list and selection: the casting network, the union card, the headshot and
// the showreel.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_AUDITIONS_KEYS(K, KEYED)                       \
  K(Integer, showreelScore, 5, AtLaunch, Reset, Reset)        \
  K(Integer, isSAG, 0, AtLaunch, Reset, Reset)                \
  K(Real, headshotScore, 0.0, AtLaunch, Reset, Reset)         \
  K(Integer, memberSince, 2024, ByScreen, Derived, Reset)     \
  K(Real, existingFootageScore, 0.0, ByScreen, Reset, Reset)  \
  K(Integer, auditionSelection, 0, Never, Reset, Reset)       \
  K(ArchivedData, headshotImage, {}, ByScreen, Kept, Kept)    \
  K(IntegerList, newScenesProduced, {}, ByScreen, Kept, Kept) \
  K(TextList, newSceneDescriptions, {}, ByScreen, Kept, Kept)

#define LUMORA_AUDITIONS_LISTS(L) L(Audition, allAuditionList, "saveAllAuditionList", true, Reset, Reset)

#define LUMORA_AUDITIONS_SELECTION(F)                                                          \
  /* no audition chosen yet */                                                                 \
  F(std::int64_t, selectedAuditionId, -1)                                                      \
  F(std::int64_t, selectedAuditionIndex, 0)                                                    \
  F(std::int64_t, promotionFilmId, 0)                                                          \
  F(std::int64_t, selectedCastingCategory, 0)                                                  \
  /* The scenes chosen for the showreel, kept until the next showreel purchase spends them. */ \
  F(std::vector<Audition>, selectedShowreelFootage, )
