/*
 * Turns one TitleShare into an equity or royalty payout row: a shared template copies the film,
 * year, week, payment type and source, then each builder pays the share less the commission and
 * records the commission as the manager's or agent's earnings.
 */
#include "money/SharePayouts.hpp"

#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

// A title's payouts carry its id plus 100.
template <class Payout>
Payout payoutRowOf(const Film& film, std::int64_t yearNumber, const TitleShare& share) {
  // Value-initialised, so every field that neither the template nor a builder sets starts at zero
  // or empty.
  Payout row{};
  row.id = addSaturating(film.filmId, 100);
  row.filmId = film.filmId;
  row.yearNumber = yearNumber;
  row.weekNumberForTracking = share.weekNumberForTracking;
  row.typeOfPayment = share.typeOfPayment;
  row.sourceId = share.sourceId;
  return row;
}

}  // namespace

EquityPayout equityPayoutRow(const Film& film, std::int64_t yearNumber, const TitleShare& share) {
  EquityPayout row = payoutRowOf<EquityPayout>(film, yearNumber, share);
  // A share of 1,000 with a commission of 100 pays 900 and records 100 for the manager.
  row.payOut = share.share - share.commission;
  row.managerEarnings = share.commission;
  return row;
}

RoyaltyPayout royaltyPayoutRow(const Film& film, std::int64_t yearNumber, const TitleShare& share,
                               double totalDealGross, std::int64_t syndicationYears,
                               const std::string& syndicationName) {
  RoyaltyPayout row = payoutRowOf<RoyaltyPayout>(film, yearNumber, share);
  row.payout = share.share - share.commission;
  row.agentEarnings = share.commission;
  row.totalDealGross = totalDealGross;
  row.syndicationYears = syndicationYears;
  row.syndicationName = syndicationName;
  return row;
}

}  // namespace lumora
