/*
 * Checks the saturating int64 conversions and addition, and the default text of a double.
 * Conversion truncates toward zero, the rounding form takes halves away from zero, and NaN gives
 * 0. Infinities and out-of-range values clamp to the int64 bounds, and addition holds at those
 * bounds.
 */
#include "state/SafeConvert.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "state/DoubleDescription.hpp"

namespace lumora {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

TEST(ToInt64Saturating, TruncatesAndHoldsAtTheBounds) {
  const double inf = std::numeric_limits<double>::infinity();
  // 9223372036854775808.0 is 2^63, one past kMax, so it clamps, while -2^63 is exactly kMin.
  // 9007199254740993.0 is already 2^53 as a double, hence 9007199254740992.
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
  EXPECT_EQ(roundToInt64Saturating(2.5), 3);
  EXPECT_EQ(roundToInt64Saturating(-2.5), -3);
  EXPECT_EQ(roundToInt64Saturating(std::nan("")), 0);
}

TEST(AddSaturating, HoldsAtTheBounds) {
  EXPECT_EQ(addSaturating(100, 300), 400);
  EXPECT_EQ(addSaturating(kMax, 1), kMax);
  EXPECT_EQ(addSaturating(kMin, -1), kMin);
  // kMax + kMin is -1 and never overflows, so no clamp applies.
  EXPECT_EQ(addSaturating(kMax, kMin), -1);
}

TEST(DoubleDescription, ThePlatformsDefaultTextOfADouble) {
  const std::pair<double, const char*> cases[] = {
      {130.0, "130.0"},
      {5e9, "5000000000.0"},
      {25e9, "25000000000.0"},
      {0.125, "0.125"},
      {1250000.5, "1250000.5"},
      {-3.75, "-3.75"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {1.5e-7, "1.5e-07"},
      {1e16, "10000000000000000.0"},
      {1.8014398509481984e16, "18014398509481984.0"},
      {2.5e20, "2.5e+20"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::nan(""), "nan"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(doubleDescription(value), text) << text;
}

}  // namespace
}  // namespace lumora
