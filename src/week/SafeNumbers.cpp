#include "week/SafeNumbers.hpp"

#include <cmath>

namespace lumora {

std::int64_t wholeNumber(double value) {
  // 2^63 is exactly representable; anything at or beyond it cannot be converted.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(value)) return 0;
  const double whole = std::trunc(value);
  if (whole >= kLimit || whole < -kLimit) return 0;
  return static_cast<std::int64_t>(whole);
}

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace lumora
