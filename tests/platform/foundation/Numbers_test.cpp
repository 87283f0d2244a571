/*
 * Tests conversions from double to int64 that clamp at the bounds, addition and subtraction that
 * clamp, three rules for reading a double as a whole number, and guards that treat NaN and
 * infinities as special.
 */
#include "platform/foundation/Numbers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lumora {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

// Values truncate toward zero, NaN gives 0, and values out of range clamp. 2^63 clamps to kMax,
// while -2^63 is exactly kMin. The literal 9007199254740993.0 is stored as 2^53, the nearest
// double, so it reads as 9007199254740992.
TEST(ToInt64Saturating, TruncatesAndHoldsAtTheBounds) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, std::int64_t> cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.0, 0},
      {std::nan(""), 0},
      {inf, kMax},
      {-inf, kMin},
      {1e19, kMax},
      {-1e19, kMin},
      {9223372036854775808.0, kMax},
      {-9223372036854775808.0, kMin},
      {9007199254740993.0, 9007199254740992},
  };
  for (auto [value, expected] : cases) EXPECT_EQ(toInt64Saturating(value), expected) << value;
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  EXPECT_EQ(roundToInt64Saturating(2.5), 3);
  EXPECT_EQ(roundToInt64Saturating(-2.5), -3);
  EXPECT_EQ(roundToInt64Saturating(std::nan("")), 0);
}

TEST(AddSaturating, HoldsAtTheBounds) {
  EXPECT_EQ(addSaturating(100, 300), 400);
  EXPECT_EQ(addSaturating(kMax, 1), kMax);
  EXPECT_EQ(addSaturating(kMin, -1), kMin);
  // kMax + kMin is exactly -1, so no clamping takes place.
  EXPECT_EQ(addSaturating(kMax, kMin), -1);
}

TEST(SubtractSaturating, HoldsAtTheBounds) {
  EXPECT_EQ(subtractSaturating(400, 300), 100);
  // 2025 - kMin would overflow, so the result holds at kMax. kMin - kMin is exactly 0.
  EXPECT_EQ(subtractSaturating(2025, kMin), kMax);
  EXPECT_EQ(subtractSaturating(kMin, 1), kMin);
  EXPECT_EQ(subtractSaturating(kMin, kMin), 0);
}

// The whole-number readings of a real, each against the figures that set them apart.
TEST(WholeNumbers, EachReadingKeepsItsOwnRuleForDamagedFigures) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  using Maybe = std::optional<std::int64_t>;
  // exact is a value only for an integral double in range. wholePart truncates but is empty for
  // NaN, infinities or values out of range. withinQuadrillion clamps to plus or minus 1e15 and
  // gives 0 for NaN and infinities. For example, -0.5 has no exact value and a whole part of 0,
  // and 2e15 clamps to 1e15.
  struct Case {
    double value;
    Maybe exact;
    Maybe wholePart;
    std::int64_t withinQuadrillion;
  };
  const Case cases[] = {
      {42.0, 42, 42, 42},
      {-7.0, -7, -7, -7},
      {2.9, std::nullopt, 2, 2},
      {-2.9, std::nullopt, -2, -2},
      {-0.5, std::nullopt, 0, 0},
      {nan, std::nullopt, std::nullopt, 0},
      {inf, std::nullopt, std::nullopt, 0},
      {-inf, std::nullopt, std::nullopt, 0},
      {2e15, 2'000'000'000'000'000, 2'000'000'000'000'000, 1'000'000'000'000'000},
      {-2e15, -2'000'000'000'000'000, -2'000'000'000'000'000, -1'000'000'000'000'000},
      {1e19, std::nullopt, std::nullopt, 1'000'000'000'000'000},
      {-9223372036854775808.0, kMin, kMin, -1'000'000'000'000'000},
      {9223372036854775808.0, std::nullopt, std::nullopt, 1'000'000'000'000'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exactInteger(c.value), c.exact) << c.value;
    EXPECT_EQ(wholePartInRange(c.value), c.wholePart) << c.value;
    EXPECT_EQ(wholeWithinQuadrillion(c.value), c.withinQuadrillion) << c.value;
  }
}

// finiteOrZero turns NaN and infinities into 0. notANumberAsLowest turns only NaN into -infinity
// and passes infinities through.
TEST(FiniteGuards, DamagedFiguresCountAsZeroOrSortLast) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  EXPECT_EQ(finiteOrZero(-1e300), -1e300);
  EXPECT_EQ(finiteOrZero(nan), 0.0);
  EXPECT_EQ(finiteOrZero(inf), 0.0);
  EXPECT_EQ(notANumberAsLowest(nan), -inf);
  EXPECT_EQ(notANumberAsLowest(-1e300), -1e300);
  EXPECT_EQ(notANumberAsLowest(inf), inf);
  EXPECT_TRUE(isInfinite(-inf));
  EXPECT_FALSE(isInfinite(nan));
  EXPECT_TRUE(isNotANumber(nan));
  EXPECT_FALSE(isNotANumber(inf));
  EXPECT_FALSE(isFinite(nan));
  EXPECT_FALSE(isFinite(inf));
  EXPECT_TRUE(isFinite(-1e300));
}

}  // namespace
}  // namespace lumora
