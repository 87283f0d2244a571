#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace lumora {

// Double to integer as the rules need it, without undefined behaviour: truncation toward zero;
// not-a-number gives 0; a value beyond the 64-bit range gives the nearest bound.
inline std::int64_t toInt64Saturating(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (value < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// The same after rounding to the nearest whole number, halves away from zero.
inline std::int64_t roundToInt64Saturating(double value) {
  return toInt64Saturating(std::round(value));
}

// a + b, held at the 64-bit bounds instead of overflowing (values from a damaged save).
inline std::int64_t addSaturating(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return sum;
}

}  // namespace lumora
