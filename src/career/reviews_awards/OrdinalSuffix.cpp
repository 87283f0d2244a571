#include "career/reviews_awards/OrdinalSuffix.hpp"

namespace lumora {

std::string ordinalSuffix(std::int64_t n) {
  // The remainders of a negative number are negative; their digits read the same.
  const std::int64_t lastTwo = n % 100 < 0 ? -(n % 100) : n % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "TH";
  switch (lastTwo % 10) {
    case 1:
      return "ST";
    case 2:
      return "ND";
    case 3:
      return "RD";
    default:
      return "TH";
  }
}

}  // namespace lumora
