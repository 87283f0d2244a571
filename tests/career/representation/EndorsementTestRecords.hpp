#pragma once

#include <cstdint>
#include <string>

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

}  // namespace lumora::testing
