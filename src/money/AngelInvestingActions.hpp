#pragma once

#include "actions/Action.hpp"

// The passive-income screens' player actions (see actions/Action.hpp): the manager's film pitch
// and the agent's royalty offer, each drawn as its screen loads and answered by one offer.

namespace lumora {

// The pitch screen's load: draws the manager's pitch and shows it (value: an
// std::optional<InvestmentPitch>, none without a signed manager). Advances "filmId".
extern const ActionEntry kAngelInvestmentPitchAction;
// The pitch's offer button: choice is the equity asked, in per cent (value: the
// InvestmentOutcome). One offer per pitch; refused without a pitch or with under 25 energy.
extern const ActionEntry kInvestInFilmAction;

// The royalty screen's load: builds the agent's offer and shows it (value: an
// std::optional<RoyaltyOffer>, none without a signed agent whose rate reaches 0.25).
extern const ActionEntry kRoyaltyOfferAction;
// The royalty offer's button: choice is the steps of 0.1 asked above the offer (value: the
// RoyaltyOutcome). One negotiation per offer; refused without an offer or with under 25 energy.
extern const ActionEntry kNegotiateRoyaltyAction;

}  // namespace lumora
