#pragma once

// Reviews and awards: the award counter, the review site's quotes, the completed achievements and the
// awards.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_REVIEWS_AWARDS_KEYS(K, KEYED)                                             \
  K(Integer, awardId, 0, AtLaunch, Reset, Reset)                                         \
  KEYED(IntegerTextDictionary, imbdQuotes, "saveImbdQuotes", {}, ByScreen, Reset, Reset) \
  K(IntegerList, AllCompletedAchievements, {}, AtLaunch, Kept, Kept)

#define LUMORA_REVIEWS_AWARDS_LISTS(L) L(Award, allMovieAwards, "saveAllMovieAwards", true, Reset, Reset)

#define LUMORA_REVIEWS_AWARDS_SELECTION(F)     \
  /* the title the review site's page shows */ \
  F(std::int64_t, selectedReviewFilmId, 0)
