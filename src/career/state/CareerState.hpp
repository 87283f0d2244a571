#pragma once

// What the whole acting career builds and every part of it reads: the experience, the ten talent traits
// and their training costs, the fans, the title counter and the titles.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_CAREER_KEYS(K, KEYED)                       \
  K(Real, experiencePoints, 0.0, AtLaunch, Reset, Heir)    \
  K(Integer, talentTrait1, 1, AtLaunch, Reset, Heir)       \
  K(Integer, talentTrait2, 1, AtLaunch, Reset, Heir)       \
  K(Integer, talentTrait3, 1, AtLaunch, Reset, Heir)       \
  K(Integer, talentTrait4, 1, AtLaunch, Reset, Heir)       \
  K(Integer, talentTrait5, 1, AtLaunch, Reset, Heir)       \
  K(Integer, talentTrait6, 1, AtLaunch, Reset, Reset)      \
  K(Integer, talentTrait7, 1, AtLaunch, Reset, Reset)      \
  K(Integer, talentTrait8, 1, AtLaunch, Reset, Reset)      \
  K(Integer, talentTrait9, 1, AtLaunch, Reset, Reset)      \
  K(Integer, talentTrait10, 1, AtLaunch, Reset, Reset)     \
  K(Integer, talentTraitCost1, 2, AtLaunch, Reset, Heir)   \
  K(Integer, talentTraitCost2, 2, AtLaunch, Reset, Heir)   \
  K(Integer, talentTraitCost3, 2, AtLaunch, Reset, Heir)   \
  K(Integer, talentTraitCost4, 2, AtLaunch, Reset, Heir)   \
  K(Integer, talentTraitCost5, 4, AtLaunch, Reset, Heir)   \
  K(Integer, talentTraitCost6, 2, AtLaunch, Reset, Reset)  \
  K(Integer, talentTraitCost7, 2, AtLaunch, Reset, Reset)  \
  K(Integer, talentTraitCost8, 2, AtLaunch, Reset, Reset)  \
  K(Integer, talentTraitCost9, 2, AtLaunch, Reset, Reset)  \
  K(Integer, talentTraitCost10, 4, AtLaunch, Reset, Reset) \
  K(Integer, totalFans, 0, AtLaunch, Reset, Heir)          \
  K(Integer, filmId, 0, AtLaunch, Reset, Reset)

#define LUMORA_CAREER_LISTS(L) L(Film, allFilmList, "saveAllFilmList", true, Reset, Reset)

#define LUMORA_CAREER_SELECTION(F)
