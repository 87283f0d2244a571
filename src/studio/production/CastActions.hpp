#pragma once

#include <vector>

#include "actions/Action.hpp"

// The player actions of the cast list and offers, the production detail's boosts and the
// marketing plans (see actions/Action.hpp). They work on selection.selectedStudioFilmId.

namespace lumora {

// A tap on a star of the cast list: choice is the star's id, then " rename" in the editing
// mode (value: the CastRowTap). Over the limit of four it is refused with "🎭 Cast Limit 🎭".
extern const ActionEntry kPickCastMemberAction;
// Untapping a star: choice is the star's id; its pick and its offer of this visit go.
extern const ActionEntry kDropCastMemberAction;
// The cast list's fresh start (its load, a sort, the editing mode switched): the stars picked on
// this visit are let go, their offers kept.
extern const ActionEntry kClearCastPicksAction;
// The offer screen's offer: choice is "cash steps, royalty points, lead (0 or 1)", e.g. "-2 3 1",
// taken from the picked star's price; refused over the budget or when the star was offered the
// part already.
extern const ActionEntry kMakeCastOfferAction;
// The cast list's close: the visit's offers are stored. Posts "mainNotification".
extern const ActionEntry kCloseCastListAction;
// The production detail's boost button (value: the ProductionBoostResult); a refusal only bounces the
// energy. Posts "mainNotification" and "movieStudioPortfolioNotification".
extern const ActionEntry kProductionBoostAction;
// A marketing plan: choice is "release share1 share2 share3 share4" (the television plan's
// release is always 0). Posts "mainNotification".
extern const ActionEntry kApplyMarketingPlanAction;

// These and the filming location screen's (StudioLocationActions).
const std::vector<const ActionEntry*>& castAndReleaseActions();

}  // namespace lumora
