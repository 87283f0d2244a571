#include "career/database/FilmDatabaseSorts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

void sortBoxOfficeByOpeningWeekend(std::vector<BoxOffice>& rows) {
  // A value that is not a number sorts last instead of breaking the ordering.
  auto key = [](const BoxOffice& r) {
    return std::isnan(r.openingWeekend) ? -std::numeric_limits<double>::infinity() : r.openingWeekend;
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const BoxOffice& a, const BoxOffice& b) { return key(a) > key(b); });
}

}  // namespace lumora
