#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// The one guard for figures that may be damaged (a broken save, a runaway product, a typed
// number). Its rule everywhere: not-a-number counts as 0, and infinity and anything beyond the
// 64-bit range hold at the nearest bound; a text of a figure that is not finite is empty rather
// than "nan". No other file asks a double whether it is finite or a number: each asks here, so
// the rule and its few exceptions are read in one place.

namespace lumora {

// Whether `value` is a figure at all: neither not-a-number nor infinite.
inline bool isFinite(double value) {
  return std::isfinite(value);
}

// Whether `value` is not-a-number (infinity is a number).
inline bool isNotANumber(double value) {
  return std::isnan(value);
}

// Whether `value` is infinite, either way.
inline bool isInfinite(double value) {
  return std::isinf(value);
}

// `value` itself when finite, else 0 (a sum goes on without a damaged figure).
inline double finiteOrZero(double value) {
  return isFinite(value) ? value : 0.0;
}

// `value`, with not-a-number below every number, so a damaged figure sorts after every real
// one in a list that puts the largest first.
inline double notANumberAsLowest(double value) {
  return isNotANumber(value) ? -std::numeric_limits<double>::infinity() : value;
}

// Double to integer as the rules need it, without undefined behaviour: truncation toward zero;
// not-a-number gives 0; infinity and a value beyond the 64-bit range give the nearest bound.
inline std::int64_t toInt64Saturating(double value) {
  if (isNotANumber(value)) return 0;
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

// a - b, held at the 64-bit bounds the same way.
inline std::int64_t subtractSaturating(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  return difference;
}

// The whole part of `value`, toward zero, when it is finite and within the 64-bit range; none
// otherwise (a figure that would read as a bound is not shown as one).
inline std::optional<std::int64_t> wholePartInRange(double value) {
  if (!isFinite(value)) return std::nullopt;
  const double whole = std::trunc(value);
  if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

// The integer `value` stands for when it is whole and within the 64-bit range (a whole number
// stored as a real); none for a fraction, not-a-number, infinity or a value out of range.
inline std::optional<std::int64_t> exactInteger(double value) {
  if (!(isFinite(value) && value == std::trunc(value))) return std::nullopt;
  return wholePartInRange(value);
}

// The studio's whole figures (a writer's rating, a title's performance, a renewal's sums): the
// whole part toward zero, held within a quadrillion either way, and 0 for any figure that is
// not finite. Unlike toInt64Saturating, infinity gives 0 here, not a bound: these figures have
// always read so, and a stored rating keeps its value.
inline std::int64_t wholeWithinQuadrillion(double value) {
  constexpr double kQuadrillion = 1e15;
  return isFinite(value) ? static_cast<std::int64_t>(std::clamp(value, -kQuadrillion, kQuadrillion)) : 0;
}

}  // namespace lumora
