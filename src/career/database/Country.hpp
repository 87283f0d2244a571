#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// One box-office territory: its weight is its opening as a fraction of the domestic opening.
struct Country {
  std::int64_t id = 0;
  std::string name;
  double percentage = 0.0;
  friend bool operator==(const Country&, const Country&) = default;
};

// The game's 52 territories in table order; id equals position, id 0 is "Domestic". Two
// territories are named "Indonesia" (ids 14 and 25): they are two markets with rows of their own.
const std::vector<Country>& boxOfficeCountries();

}  // namespace lumora
