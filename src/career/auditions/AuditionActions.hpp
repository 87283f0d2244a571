#pragma once

#include "actions/Action.hpp"
#include "career/auditions/CastingNetwork.hpp"

// The casting and audition subsystem's player actions (see actions/Action.hpp).

namespace lumora {

// The hub's casting button: 5 energy for a search. Posts "mainNotification".
extern const ActionEntry kCastingSearchAction;
// The casting network's load: eight fresh postings, shown to the player (value: the postings).
extern const ActionEntry kCastingNetworkAction;
// The casting board's submit: choice is the posting's row on the network. Posts "mainNotification".
extern const ActionEntry kSubmitAction;
// The audition page's boost button: choice is the title's filmId (value: the BoostResult).
// Posts "mainNotification" after a rehearsal.
extern const ActionEntry kRehearseAction;
// The headshot page: choice is the tier, 1 to 3. Posts "showreelNotification", "mainNotification".
extern const ActionEntry kBuyHeadshotAction;
// The headshot page's picture from the photo library: choice is its JPEG bytes in base64.
extern const ActionEntry kChooseHeadshotPictureAction;
// The showreel page: choice is the package's scenes, 1 to 3, spending the chosen footage
// (value: the scenes produced). Posts "mainNotification".
extern const ActionEntry kBuyShowreelAction;
// The union page's join button: choice is the eligibility the page counted (0 to 2); the cash is
// checked again. Posts "mainNotification".
extern const ActionEntry kJoinUnionAction;

// What a tap on a posting leads to: yes opens the casting board; a refusal is the alert to show.
Verdict postingVerdict(const Game& game, const RolePosting& posting);

const std::vector<const ActionEntry*>& auditionActions();

}  // namespace lumora
