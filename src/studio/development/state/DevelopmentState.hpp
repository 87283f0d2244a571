#pragma once

// The studio's identity and its screenplays.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_STUDIO_DEVELOPMENT_KEYS(K, KEYED)         \
  K(Text, myStudioName, "", AtLaunch, Reset, Kept)       \
  K(Text, myStudioLogo, "", AtLaunch, Reset, Kept)       \
  K(Text, myStudioSlogan, "", AtLaunch, Reset, Kept)     \
  K(Integer, isStudioLaunched, 0, AtLaunch, Reset, Kept) \
  K(Integer, screenplayId, 0, AtLaunch, Reset, Kept)     \
  K(Integer, openStudioEnergyCost, 0, AtLaunch, Reset, Kept)

#define LUMORA_STUDIO_DEVELOPMENT_LISTS(L) \
  L(Screenplay, allScreenplays, "saveAllScreenplays", true, Reset, Reset)

#define LUMORA_STUDIO_DEVELOPMENT_SELECTION(F)                 \
  F(std::int64_t, selectedScreenplayId, 0)                     \
  /* where the shown screenplay sits in the list */            \
  F(std::int64_t, selectedScreenplayListIndex, 0)              \
  /* the studio's chooser: 0 screenplays, else renewals */     \
  F(std::int64_t, screenplayChooserMode, 0)                    \
  /* the released studio title the renewal screen continues */ \
  F(std::int64_t, selectedRenewalFilmId, 0)
