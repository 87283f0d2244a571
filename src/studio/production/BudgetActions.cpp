/*
 * Presents the budget screen to the action system as three entries. The load resets the planned
 * budget and any deal. A keystroke in the budget field goes through acceptBudgetEntry. The save
 * parses its choice into four shares before calling saveStudioBudget. budgetSharesChoice writes
 * that choice and budgetSharesFromChoice reads it back, so both must keep the same format: four
 * numbers separated by single spaces.
 */
#include "studio/production/BudgetActions.hpp"

#include <charconv>
#include <cmath>

#include "platform/foundation/Numbers.hpp"
#include "studio/production/Budget.hpp"

namespace lumora {
namespace {

// "0.5 0.2 0.15 0.15" parses. A leading blank, a double space, a trailing blank, a missing number
// or a fifth number gives nullopt.
std::optional<BudgetShares> budgetSharesFromChoice(const ActionChoice& choice) {
  BudgetShares shares{};
  const char* at = choice.data();
  const char* end = choice.data() + choice.size();
  for (std::size_t n = 0; n < shares.size(); ++n) {
    if (n > 0 && (at == end || *at++ != ' ')) return std::nullopt;
    const auto read = std::from_chars(at, end, shares[n]);
    // from_chars accepts inf and nan as text, so this also refuses non-finite shares before they
    // reach the sum checks.
    if (read.ec != std::errc() || !isFinite(shares[n])) return std::nullopt;
    at = read.ptr;
  }
  if (at != end) return std::nullopt;
  return shares;
}

}  // namespace

const ActionEntry kStudioBudgetScreenAction{"Studio Budget",
                                            "",
                                            alwaysAvailable,
                                            [](Game& game, const ActionChoice&) -> ActionOutcome {
                                              game.selection.plannedStudioBudget = 0.0;
                                              game.selection.raisedCapitalAmount = 0.0;
                                              game.selection.raisedCapitalPercentage = 0;
                                              return {};
                                            },
                                            {},
                                            true};

const ActionEntry kEnterStudioBudgetAction{
    "Enter Studio Budget", "the budget field's text", alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome { return acceptBudgetEntry(game, choice); }};

const ActionEntry kSaveStudioBudgetAction{"Save Studio Budget",
                                          "the four shares as fractions, \"cast marketing editing location\"",
                                          alwaysAvailable,
                                          [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                            // A choice that does not parse is reported as an
                                            // unknown choice; the sum and budget checks are left
                                            // to saveStudioBudget.
                                            const auto shares = budgetSharesFromChoice(choice);
                                            if (!shares)
                                              return unknownChoice(kSaveStudioBudgetAction, choice);
                                            return saveStudioBudget(game, *shares);
                                          },
                                          {"movieStudioPortfolioNotification", "mainNotification"}};

// to_chars with no format writes the shortest text that reads back to the same double. For
// example, 0.15 prints as "0.15", so the parse above recovers each share exactly.
ActionChoice budgetSharesChoice(const BudgetShares& shares) {
  ActionChoice choice;
  for (double share : shares) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, share).ptr;
    if (!choice.empty()) choice += ' ';
    choice.append(buffer, end);
  }
  return choice;
}

const std::vector<const ActionEntry*>& studioBudgetActions() {
  // Built once on first call, in the order load, entry, save.
  static const std::vector<const ActionEntry*> entries{&kStudioBudgetScreenAction, &kEnterStudioBudgetAction,
                                                       &kSaveStudioBudgetAction};
  return entries;
}

}  // namespace lumora
