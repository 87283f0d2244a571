#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "career/representation/Endorsements.hpp"

// The brand deals' player actions (see actions/Action.hpp).

namespace lumora {

// The offer screen's load: the brand's offer, shown to the player (value: an
// std::optional<EndorsementOffer>, none without a signed manager or a brand).
extern const ActionEntry kEndorsementOfferAction;
// The offer's sign button: choice is "raises years", the terms asked (value: the SigningOutcome).
// One try: the offer is gone after it. Posts "mainNotification" unless the energy was short.
extern const ActionEntry kSignEndorsementAction;
// The deal page's terminate answer "Yes": choice is the deal's endorsementId. Posts
// "signedEndorsementNotification".
extern const ActionEntry kTerminateEndorsementAction;

// The deals list's load (value: the signed deals, newest first, a std::vector<Endorsement>).
extern const ActionEntry kSignedDealsAction;

const std::vector<const ActionEntry*>& endorsementActions();

}  // namespace lumora
