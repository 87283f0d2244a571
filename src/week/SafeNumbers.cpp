/*
 * Turns a figure that is not finite into 0, either as a whole 64-bit number or as the figure
 * itself.
 */
#include "week/SafeNumbers.hpp"

#include <cmath>

#include "state/SafeConvert.hpp"

namespace lumora {

std::int64_t wholeNumber(double value) {
  return std::isfinite(value) ? toInt64Saturating(value) : 0;
}

double finiteOrZero(double value) {
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace lumora
