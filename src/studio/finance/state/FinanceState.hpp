#pragma once

// The studio's finance: syndication and content sales, and the capital raised for a budget.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_STUDIO_FINANCE_KEYS(K, KEYED)

#define LUMORA_STUDIO_FINANCE_LISTS(L)                                     \
  L(Syndication, allSyndication, "saveAllSyndication", true, Reset, Reset) \
  L(ContentSale, allContentSales, "saveAllContentSales", true, Reset, Reset)

#define LUMORA_STUDIO_FINANCE_SELECTION(F)                               \
  /* investors' cash agreed for that budget, applied when it is saved */ \
  F(double, raisedCapitalAmount, 0.0)                                    \
  /* the stake sold for it, in whole percent */                          \
  F(std::int64_t, raisedCapitalPercentage, 0)                            \
  /* the title the studio's financial snapshot shows */                  \
  F(std::int64_t, selectedStudioContentFilmId, 0)                        \
  /* and its typeOfFilm */                                               \
  F(std::int64_t, selectedStudioContentType, 0)                          \
  /* the title the syndication detail shows */                           \
  F(std::int64_t, selectedSyndicationFilmId, 0)
