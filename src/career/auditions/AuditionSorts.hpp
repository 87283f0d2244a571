#pragma once

#include <vector>

#include "state/TitleRecords.hpp"

namespace lumora {

// Largest performanceRating first; records with equal ratings keep their order.
void sortAuditionsByPerformanceRating(std::vector<Audition>& auditions);

}  // namespace lumora
