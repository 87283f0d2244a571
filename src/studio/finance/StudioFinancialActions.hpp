#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "studio/finance/NetworkBidding.hpp"

// The studio finance screens' player actions (see actions/Action.hpp): the network auction.

namespace lumora {

// The auction screen's load: opens the auction of selectedStudioFilmId and shows it (value: the
// NetworkAuction; none without such a title).
extern const ActionEntry kNetworkBiddingAction;
// One step of the shown auction, as its timer runs it (value: the BidStep).
extern const ActionEntry kNetworkBidAction;
// The save button of an ended auction: the highest bid buys the series (value: true when sold;
// with no bid nothing happens).
extern const ActionEntry kCompleteSaleAction;

const std::vector<const ActionEntry*>& studioFinanceActions();

}  // namespace lumora
