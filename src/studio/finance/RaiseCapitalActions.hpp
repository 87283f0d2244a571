#pragma once

#include <vector>

#include "actions/Action.hpp"

// The raising-capital screen's player actions (see actions/Action.hpp).

namespace lumora {

// The screen's load: a deal of an earlier visit is forgotten.
extern const ActionEntry kRaiseCapitalScreenAction;
// The offer button: choice is the stake, 1 to 49. Refused without the energy for the talks (none
// is spent); otherwise the value is the CapitalOfferResult. Posts "mainNotification".
extern const ActionEntry kMakeCapitalOfferAction;

const std::vector<const ActionEntry*>& raiseCapitalActions();

}  // namespace lumora
