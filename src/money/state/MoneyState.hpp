#pragma once

// Money's stored values and lists: the cash, the vault, the union dues paid, and the payouts and earnings.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_MONEY_KEYS(K, KEYED)                              \
  K(Real, totalCashAvailable, 0.0, AtLaunch, Derived, Heir)      \
  K(Real, myVault, 0.0, AtLaunch, Reset, Kept)                   \
  K(Real, netWorthSinceLastChecked, 0.0, ByScreen, Reset, Reset) \
  K(Real, workDuesPaidSAG, 0.0, AtLaunch, Reset, Reset)

#define LUMORA_MONEY_LISTS(L)                                                       \
  L(WeeklyEarnings, allWeeklyEarnings, "saveAllWeeklyEarnings", true, Reset, Reset) \
  L(BoxOffice, allBoxOfficeList, "saveAllBoxOfficeList", true, Reset, Reset)        \
  L(EquityPayout, allEquityPayouts, "saveAllEquityPayouts", true, Reset, Reset)     \
  L(RoyaltyPayout, allRoyaltyPayouts, "saveAllRoyaltyPayouts", true, Reset, Reset)

#define LUMORA_MONEY_SELECTION(F)                             \
  /* The sales report's mode: 0 box office, 1 syndication. */ \
  F(std::int64_t, movieSalesSection, 0)                       \
  /* The stake the angel investment detail shows. */          \
  F(std::int64_t, selectedAngelInvestmentFilmId, 0)
