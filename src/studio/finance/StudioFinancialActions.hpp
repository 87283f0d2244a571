#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "studio/finance/NetworkBidding.hpp"

// The studio finance screens' player actions (see actions/Action.hpp): the network auction, and
// the loads of the reports, which write nothing to the save.

namespace lumora {

// The auction screen's load: opens the auction of selectedStudioFilmId and shows it (value: the
// NetworkAuction; none without such a title).
extern const ActionEntry kNetworkBiddingAction;
// One step of the shown auction, as its timer runs it (value: the BidStep).
extern const ActionEntry kNetworkBidAction;
// The save button of an ended auction: the highest bid buys the series (value: true when sold;
// with no bid nothing happens).
extern const ActionEntry kCompleteSaleAction;

// The financial overview's load (value: the StudioFinancialOverview).
extern const ActionEntry kStudioFinancialsAction;
// The financial snapshot's load: choice is the overview row's filmId, which becomes
// selectedStudioContentFilmId and its studio title's typeOfFilm selectedStudioContentType
// ("": the ones chosen before). Value: the std::optional<StudioSnapshot>, none without a Film.
extern const ActionEntry kFinancialSnapshotAction;
// The syndication list's load (value: the eligible films, a std::vector<Film>).
extern const ActionEntry kSyndicationListAction;
// The syndication detail's load: choice is the list row's filmId, which becomes
// selectedSyndicationFilmId ("": the one chosen before). Value: the
// std::optional<SyndicationDetail>.
extern const ActionEntry kSyndicationDetailAction;

const std::vector<const ActionEntry*>& studioFinanceActions();

}  // namespace lumora
