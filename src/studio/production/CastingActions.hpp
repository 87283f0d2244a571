#pragma once

#include <vector>

#include "actions/Action.hpp"

// The studio casting screen's player actions (see actions/Action.hpp).

namespace lumora {

// The casting screen's load: the offers a cast list left pending (never stored) are dropped.
extern const ActionEntry kStudioCastingAction;
// The act switch: choice "1" takes the player's own part in the selected title, "0" leaves it.
extern const ActionEntry kActInStudioTitleAction;
// "Accept" on a counter-offer: choice is the star's castId. Refused when that offer of the
// selected title is not revised (any more).
extern const ActionEntry kAcceptRevisedOfferAction;
// "Yes" to the start-filming question. Posts "movieStudioPortfolioNotification".
extern const ActionEntry kStartFilmingAction;

const std::vector<const ActionEntry*>& castingActions();

}  // namespace lumora
