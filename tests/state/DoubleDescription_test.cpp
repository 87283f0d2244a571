/*
 * Pins doubleDescription to fixed texts: whole values keep a trailing .0 up to 1.8e16, while
 * 2.5e20 and larger take e+ form. Fractions below 0.0001 take e- form, and negative zero, infinity
 * and nan get their own spellings.
 */
#include "state/DoubleDescription.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumora {
namespace {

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
  // The expected text is streamed on failure so the failing case is named.
  for (auto [value, text] : cases) EXPECT_EQ(doubleDescription(value), text) << text;
}

}  // namespace
}  // namespace lumora
