#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "career/database/RenewalNegotiation.hpp"

// The film database's player actions (see actions/Action.hpp).

namespace lumora {

// The Bankable 100's load: the player's bests of rank and standing are kept.
extern const ActionEntry kBankable100Action;
// The rating page's button: choice is "filmId stars", stars 1 to 10. Posts "imbdRatingNotification".
extern const ActionEntry kRateTitleAction;
// The biography editor's save: choice is the text as typed. Posts "imbdNotification".
extern const ActionEntry kEditBiographyAction;
// The cast name editor's save: choice is "starId name as typed".
extern const ActionEntry kRenameStarAction;
// What the renewal page shows: the season's history (none when the season is gone), the agent's
// pitch and the terms offered.
struct RenewalPage {
  std::optional<RenewalHistory> history;
  std::string pitchLine;
  NegotiationTerms terms;
};

// The renewal page's load: the season's terms, shown to the player (value: the RenewalPage).
extern const ActionEntry kRenewalNegotiationAction;
// The renewal page's negotiate button: choice is the steps asked above the offer, 0 to 10
// (value: the NegotiationOutcome). Posts "mainNotification" unless the energy was short.
extern const ActionEntry kNegotiateRenewalAction;

const std::vector<const ActionEntry*>& databaseActions();

}  // namespace lumora
