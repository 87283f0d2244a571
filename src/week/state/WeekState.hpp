#pragma once

// The week's stored values and lists: the calendar, the energy and its permanent upgrade, the
// weekly upkeep, job, line items and experience lines, the week-31 review and the events'
// donations, the activity lines, and the bests the home screen submits to the leaderboards.
// Gathered by state/GameState.hpp (keys) and state/Game.hpp (lists, selection), which explain the
// columns. Includes nothing: the state layer sits below the rules.

#define LUMORA_WEEK_KEYS(K, KEYED)                                                     \
  K(Integer, weekNumber, 1, AtLaunch, Reset, Kept)                                     \
  K(Integer, yearNumber, 2025, AtLaunch, Reset, Kept)                                  \
  K(Integer, weekNumberForTracking, 1, AtLaunch, Reset, Kept)                          \
  K(Integer, weeklyJobContractRemaining, 0, AtLaunch, Reset, Reset)                    \
  K(Integer, totalEnergyAvailable, 100, AtLaunch, Derived, Heir)                       \
  K(Integer, totalEnergyMax, 100, AtLaunch, Derived, Heir)                             \
  K(Real, weeklyJobIncome, 0.0, AtLaunch, Reset, Reset)                                \
  K(Integer, weeklyEnergyCost, 0, AtLaunch, Reset, Reset)                              \
  K(Integer, writtenReview, 0, AtLaunch, Reset, Reset)                                 \
  K(Real, philanthropyBonus, 0.0, AtLaunch, Reset, Reset)                              \
  K(Integer, permanentEnergyUpgrade, 0, AtLaunch, Kept, Kept)                          \
  K(Integer, annualCheckupTotal, 0, AtLaunch, Reset, Reset)                            \
  K(Real, weeklyExpenses, 0.0, Never, Reset, Reset)                                    \
  K(TextList, savedActivityFeed, {}, AtLaunch, Kept, Kept)                             \
  K(TextList, myActivityFeed, {}, ByScreen, Reset, Reset)                              \
  K(Integer, bestNetworth, 0, AtLaunch, Kept, Kept)                                    \
  K(Real, bankableStarHighscore, 0.0, AtLaunch, Kept, Kept)                            \
  K(Real, returnMultipleHighscore, 0.0, AtLaunch, Kept, Kept)                          \
  KEYED(Integer, leaderboardNet, "leaderboard.HIGHESTNET", 0, ByScreen, Kept, Kept)    \
  KEYED(Integer, leaderboardStar, "leaderboard.MOSTBANKABLE", 0, ByScreen, Kept, Kept) \
  KEYED(Integer, leaderboardReturn, "leaderboard.BESTRETURNMULTIPLE", 0, ByScreen, Kept, Kept)

#define LUMORA_WEEK_LISTS(L)                                                           \
  L(WeeklyLineItem, allWeeklyLineItems, "saveAllWeeklyLineItems", true, Derived, Heir) \
  L(Experience, allWeeklyExperienceList, "saveAllWeeklyExperienceList", false, Reset, Reset)

#define LUMORA_WEEK_SELECTION(F)
