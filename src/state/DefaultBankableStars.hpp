#pragma once

#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/LifeRecords.hpp"

namespace lumora {

// The first-launch "Bankable 100": the rows of bankableStarTable() (ids 1 to 100 in descending
// order of career gross), each star's rating drawn as 10 + rand(91) and then last week's rating
// as 50 + rand(51) (200 draws, in star order); relationship 75.0.
std::vector<Bankable> defaultBankableStars(RandomSource& random);

}  // namespace lumora
