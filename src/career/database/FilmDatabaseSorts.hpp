#pragma once

#include <vector>

#include "state/TitleRecords.hpp"

namespace lumora {

// Largest openingWeekend first; rows with equal openings keep their order.
void sortBoxOfficeByOpeningWeekend(std::vector<BoxOffice>& rows);

}  // namespace lumora
