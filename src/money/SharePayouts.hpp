#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// The player's share of what a title took (a cinema run's gross, a syndication deal), as one
// row of the equity or royalty payouts. Each caller keeps its own rules: when a share is paid
// at all, and what commission the representative takes of it.
struct TitleShare {
  std::int64_t weekNumberForTracking = 0;  // the week of the summary that settles it
  std::int64_t typeOfPayment = 0;
  std::int64_t sourceId = 0;  // the signed manager or agent, 0 for none, -1 for the player's own
  double share = 0.0;         // before the commission
  double commission = 0.0;    // the representative's part of the share
};

// The row pays the share less the commission, which it records as the representative's.
EquityPayout equityPayoutRow(const Film& film, std::int64_t yearNumber, const TitleShare& share);
RoyaltyPayout royaltyPayoutRow(const Film& film, std::int64_t yearNumber, const TitleShare& share,
                               double totalDealGross, std::int64_t syndicationYears = 0,
                               const std::string& syndicationName = "");

// The id of the signed manager or agent in `people`, 0 when none is signed.
template <class Person>
std::int64_t signedRepresentativeId(const std::vector<Person>& people) {
  for (const Person& person : people) {
    if (person.isSigned == 1) return person.id;
  }
  return 0;
}

}  // namespace lumora
