#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "studio/production/Budget.hpp"

// The studio budget screen's player actions (see actions/Action.hpp).

namespace lumora {

// The budget screen's load: every visit starts from no budget and no investors' deal.
extern const ActionEntry kStudioBudgetScreenAction;
// A keystroke in the budget field: choice is the field's text. Refused with the game's alert
// when the amount is above the cash or the highest budget.
extern const ActionEntry kEnterStudioBudgetAction;
// The save button: choice is the four shares, "cast marketing editing location", as fractions.
// Refused with the game's alert. Posts "movieStudioPortfolioNotification", "mainNotification".
extern const ActionEntry kSaveStudioBudgetAction;

const std::vector<const ActionEntry*>& studioBudgetActions();

// The save's choice for these shares, each printed so that it reads back exactly.
ActionChoice budgetSharesChoice(const BudgetShares& shares);

}  // namespace lumora
