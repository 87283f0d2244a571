#pragma once

#include "actions/Action.hpp"

// The screenplay screens' player actions (see actions/Action.hpp).

namespace lumora {

// The write screen's create button: choice is the draft (draftChoice). Needs 20 energy and takes
// none; refuses a missing title, then a missing plot. Posts "mainNotification".
extern const ActionEntry kWriteScreenplayAction;
// The detail's boost button: choice is the screenplay's id. A refusal carries no alert (the
// energy label bounces). Posts "mainNotification".
extern const ActionEntry kBoostScreenplayAction;
// The sale screen's post button: choice is "id price as typed". A price that does not read as
// above 0 is refused without an alert.
extern const ActionEntry kListScreenplayAction;

// The screenplay portfolio's load (value: the screenplays newest first, a std::vector<Screenplay>).
extern const ActionEntry kScreenplayPortfolioAction;

const std::vector<const ActionEntry*>& screenplayActions();

}  // namespace lumora
