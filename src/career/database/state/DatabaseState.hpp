#pragma once

// The film database's stored values, lists and selection: the bankable standing, renamed cast, the ratings
// and the bankable stars.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_DATABASE_KEYS(K, KEYED)                    \
  K(Real, mostBankableStar, 0.0, AtLaunch, Kept, Kept)    \
  K(Real, mostReturnPerDollar, 0.0, AtLaunch, Kept, Kept) \
  K(IntegerTextDictionary, featureArtistNamedChanges, {}, ByScreen, Kept, Kept)

#define LUMORA_DATABASE_LISTS(L)                               \
  L(Ratings, allRatings, "saveAllRatings", true, Reset, Reset) \
  L(Bankable, listOfBankableStars, "saveListOfBankableStars", true, Kept, Kept)

#define LUMORA_DATABASE_SELECTION(F) \
  F(std::int64_t, selectedFilmId, 0) \
  /* used as a flag */               \
  F(std::int64_t, showSelectedFilmAwardsOnly, 0)
