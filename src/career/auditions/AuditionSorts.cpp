#include "career/auditions/AuditionSorts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

void sortAuditionsByPerformanceRating(std::vector<Audition>& auditions) {
  // A value that is not a number sorts last instead of breaking the ordering.
  auto key = [](const Audition& r) { return notANumberAsLowest(r.performanceRating); };
  std::stable_sort(auditions.begin(), auditions.end(),
                   [&](const Audition& a, const Audition& b) { return key(a) > key(b); });
}

}  // namespace lumora
