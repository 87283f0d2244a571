#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/Action.hpp"
#include "state/Game.hpp"
#include "state/TypedNumber.hpp"
#include "text/StyledText.hpp"

namespace lumora {

// A studio title and its budget: the first record with the title's filmId; none without one.
Audition* findStudioTitle(Game& game, std::int64_t filmId);
const Audition* findStudioTitle(const Game& game, std::int64_t filmId);
Budget* findStudioBudget(Game& game, std::int64_t filmId);
const Budget* findStudioBudget(const Game& game, std::int64_t filmId);

// The budget screen's four shares (cast, marketing, editing, locations) as fractions of the
// budget, stepped by 0.01, so their sum drifts a little; the tests below allow for it.
using BudgetShares = std::array<double, 4>;
inline constexpr BudgetShares kDefaultBudgetShares{0.50, 0.20, 0.15, 0.15};
inline constexpr double kLowestStudioBudget = 1'000'000.0;
inline constexpr double kHighestStudioBudget = 1'000'000'000.0;

double budgetShareSum(const BudgetShares& shares);
// Whether the total reads as a full 100 %.
bool sharesShowWhole(double sum);
// Whether the save takes the split as balanced (a little more room above than the label).
bool sharesBalanced(double sum);

enum class ShareStep { Stepped, TotalFull, Unchanged };
// Up: refused (the total label bounces) while the sum is at or above 1.0; a share at 1 stays.
ShareStep raiseBudgetShare(BudgetShares& shares, std::size_t n);
// Down: a share never drops below 0.01.
ShareStep lowerBudgetShare(BudgetShares& shares, std::size_t n);

// A keystroke in the budget field: the typed amount becomes the planned budget and clears any
// investors' deal, unless it is above the cash or the highest budget (refused with the alert,
// the last budget accepted kept). What is no amount counts as 0, with the field's alert.
Verdict acceptBudgetEntry(Game& game, std::string_view text);

// "Total Budget (100%)", the percentage in mint when whole and in pink otherwise.
StyledText totalBudgetTitle(double sum);
// "Principal Cast (50%)" and the other three areas.
std::string budgetShareTitle(std::size_t n, double share);
// What the screenplay cost, the cash to allocate and, for a later season, last season's budget.
StyledText budgetSpendingNote(const Game& game, double screenplayCost);
// Whether the raise-capital button shows for this planned budget (a deal made hides it).
bool raiseCapitalOffered(const Game& game);
// "$1.5M for 15%" once investors are in; empty otherwise.
std::string capitalRaisedText(const Game& game);

// Saves the planned budget with these shares: charges the cash less the investors' part, writes
// the title's budget, schedule and stake and moves it to development. Refused with the game's
// alert when the split is unbalanced, the budget too low or high, or the cash short.
Verdict saveStudioBudget(Game& game, const BudgetShares& shares);

}  // namespace lumora
