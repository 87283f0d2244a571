#pragma once

#include <cstdint>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// Offers start in the 29th week after a title's release; bidding closes four weeks after the
// first offer once two networks have bid.
inline constexpr std::int64_t kSyndicationFirstOfferWeeks = TitlesOnOffer::firstOfferWeeks;
inline constexpr std::int64_t kSyndicationBiddingWeeks = 4;

// The networks' offers for released films and series, the choice of the winning network, the
// running deals (residual checks every twelfth week, a lift of the series' viewing) and their
// end. Writes this week's payout rows; the cash settlement that follows adds them to the cash.
void runSyndicationWeek(Game& game);

// Contract years by the title's popularity; a popularity between two bands counts in the
// lower one.
std::int64_t syndicationYears(double popularity, RandomSource& random);

// The syndication records of one title, in list order.
std::vector<Syndication> syndicationsForFilm(const std::vector<Syndication>& deals, std::int64_t filmId);

namespace studio_finance {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace studio_finance

}  // namespace lumora
