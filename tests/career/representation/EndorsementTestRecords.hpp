#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/LifeRecords.hpp"

namespace lumora::testing {

// A signed deal as the offer screen makes it; tests change the fields that matter to them.
inline Endorsement signedDeal(std::int64_t id, std::int64_t businessId, std::int64_t category,
                              std::int64_t weekSigned, std::int64_t weeksRemaining, double total,
                              double weeklyPay, std::int64_t energy = 0) {
  Endorsement d;
  d.endorsementId = id;
  d.businessId = businessId;
  d.companyName = "Brand " + std::to_string(id);
  d.category = category;
  d.weekSigned = weekSigned;
  d.weeksRemaining = weeksRemaining;
  d.totalAmountSigned = total;
  d.weeklyPay = weeklyPay;
  d.weeklyEnergyCost = energy;
  d.relationshipPoints = 100.0;
  return d;
}

// A running deal added to `deals`, costing 4 energy and paying $1,000 a week.
inline Endorsement& addBrandDeal(std::vector<Endorsement>& deals, std::int64_t weeksRemaining) {
  Endorsement deal;
  deal.companyName = "Artisan Blend";
  deal.weeksRemaining = weeksRemaining;
  deal.weeklyEnergyCost = 4;
  deal.weeklyPay = 1'000.0;
  deals.push_back(deal);
  return deals.back();
}

}  // namespace lumora::testing
