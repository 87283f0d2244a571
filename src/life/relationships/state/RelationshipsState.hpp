#pragma once

// Relationships' stored values, lists and selection: the social network, dating and the partner.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_RELATIONSHIPS_KEYS(K, KEYED)                    \
  K(Integer, followerCount, 0, AtLaunch, Reset, Reset)         \
  K(Integer, chirpId, 0, AtLaunch, Reset, Reset)               \
  K(Integer, askForMoneyEnergyCost, 5, AtLaunch, Reset, Reset) \
  K(Integer, signPrenup, 0, AtLaunch, Reset, Reset)            \
  K(Integer, energyLossExDrama, 0, AtLaunch, Reset, Reset)     \
  K(Integer, savePulse, 0, AtLaunch, Kept, Kept)               \
  K(Integer, rejectionCount, 0, ByScreen, Kept, Kept)          \
  K(Integer, slideIntoDmsCount, 0, ByScreen, Kept, Kept)       \
  K(Integer, matchId, 0, AtLaunch, Kept, Kept)                 \
  K(Text, saveRingImage, "", Never, Kept, Kept)

#define LUMORA_RELATIONSHIPS_LISTS(L)                            \
  L(Chirp, allChirpList, "saveAllChirpList", true, Reset, Reset) \
  L(Matches, allMatchesList, "saveAllMatchesList", true, Reset, Reset)

#define LUMORA_RELATIONSHIPS_SELECTION(F)                                                                   \
  F(std::int64_t, selectedMatchRow, 0)                                                                      \
  /* 1 women, 0 men; every launch looks for women */                                                        \
  F(std::int64_t, fxySeekingGender, 1)                                                                      \
  F(std::int64_t, fxySuperLike, 0)                                                                          \
  F(Suitor, pendingMatchProfile, )                                                                          \
  /* one first message, one record, per match */                                                            \
  F(bool, pendingMatchMessaged, false)                                                                      \
  /* The partner hub's currency formatter: 0 fraction digits as the hub opens, then what the last of its */ \
  /* actions set (a paid date 2, a divorce share in thousands or more 1). */                                \
  F(std::int64_t, partnerHubFractionDigits, 0)
