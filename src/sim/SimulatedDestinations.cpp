/*
 * Keeps a fixed list of segues the simulated player can follow, built once on the first call and
 * kept for the program's life, and answers whether a segue is on it by a linear search.
 */
#include "sim/SimulatedDestinations.hpp"

#include <algorithm>

#include "career/auditions/AuditionDetail.hpp"
#include "life/relationships/Partner.hpp"
#include "week/RandomEvents.hpp"

namespace lumora {

const std::vector<std::string>& simulatedDestinations() {
  static const std::vector<std::string> segues{kFilmPromotionSegue, kEndorsementsSegue, kAdoptionDetailSegue,
                                               kAngelInvestingSegue, kRoyaltyDealSegue};
  return segues;
}

bool simulatorReaches(const std::string& segue) {
  const std::vector<std::string>& segues = simulatedDestinations();
  return std::find(segues.begin(), segues.end(), segue) != segues.end();
}

}  // namespace lumora
