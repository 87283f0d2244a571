/*
 * Checks the compact number texts in a fixed locale: each case table pairs an input with the exact
 * text expected, and an empty text marks an amount the formatter refuses, either negative or at or
 * past the limit of its largest unit. The fixture sets en_US before each test and sets the locale
 * back after it, so one test's switch of locale never reaches the next.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Formatting.hpp"
#include "text/NumberText.hpp"

namespace lumora {
namespace {

class CompactText : public ::testing::Test {
 protected:
  void SetUp() override { setCurrentLocale("en_US"); }
  // Without this, the de_DE set in FollowsTheCurrentLocale would stay current for the tests that
  // run after it.
  void TearDown() override { setCurrentLocale(""); }
};

// One decimal at most, rounded half to even: 1,250 is 1.25K and becomes 1.2K, while 1,350 becomes
// 1.4K. The unit is picked from the unrounded amount, so 999,999 reads "$1,000K" rather than
// "$1M", and 9,999 reads "$10K" with no ".0". From a trillion up there is no unit, and the text is
// empty.
TEST_F(CompactText, CurrencyInAUnitedStatesLocale) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {-1, ""},
      {0, "$0"},
      {999, "$999"},
      {1'000, "$1K"},
      {1'250, "$1.2K"},  // half to even
      {1'350, "$1.4K"},
      {1'500, "$1.5K"},
      {2'000, "$2K"},
      {9'999, "$10K"},
      {10'500, "$10.5K"},
      {25'000, "$25K"},
      {999'999, "$1,000K"},
      {1'000'000, "$1M"},
      {3'400'000, "$3.4M"},
      {999'999'999, "$1,000M"},
      {1'000'000'000, "$1B"},
      {2'250'000'000, "$2.2B"},
      {999'999'999'999, "$1,000B"},
      {1'000'000'000'000, ""},
      {std::numeric_limits<std::int64_t>::min(), ""},
  };
  for (auto [amount, text] : cases) EXPECT_EQ(compactCurrencyText(amount), text) << amount;
}

// The remainder is cut off, not rounded: 1,999 shows $1K and 7,500,000 shows $7M. This form goes
// up to trillions, so the empty text starts only at a quadrillion.
TEST_F(CompactText, WholeCurrencyDropsTheRemainder) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {-1, ""},
      {0, "$0"},
      {999, "$999"},
      {1'000, "$1K"},
      {1'999, "$1K"},
      {999'999, "$999K"},
      {1'500'000, "$1M"},
      {7'500'000, "$7M"},
      {999'999'999, "$999M"},
      {1'000'000'000, "$1B"},
      {999'999'999'999, "$999B"},
      {2'500'000'000'000, "$2T"},
      {999'999'999'999'999, "$999T"},
      {1'000'000'000'000'000, ""},
      {std::numeric_limits<std::int64_t>::max(), ""},
  };
  for (auto [amount, text] : cases) EXPECT_EQ(wholeCompactCurrencyText(amount), text) << amount;
}

// Below 100,000 a count is written in full with grouping. Above that it keeps up to three figures,
// rounding half to even: 100,500 becomes 100K, 101,500 becomes 102K, and 2,345,678 becomes 2.35M.
TEST_F(CompactText, CountsInAUnitedStatesLocale) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {-5, ""},
      {0, "0"},
      {99'999, "99,999"},
      {100'000, "100K"},
      {250'000, "250K"},
      {100'500, "100K"},  // half to even
      {101'500, "102K"},
      {999'999, "1,000K"},
      {1'000'000, "1M"},
      {1'500'000, "1.5M"},
      {2'000'000, "2M"},
      {2'345'678, "2.35M"},
      {1'000'000'000, "1B"},
      {7'125'000'000, "7.12B"},
      {1'000'000'000'000, ""},
  };
  for (auto [count, text] : cases) EXPECT_EQ(compactCountText(count), text) << count;
}

// In de_DE the grouping mark and the decimal mark swap, as 99.999 and 1,5M show.
TEST_F(CompactText, FollowsTheCurrentLocale) {
  setCurrentLocale("de_DE");
  EXPECT_EQ(compactCountText(99'999), "99.999");
  EXPECT_EQ(compactCountText(1'500'000), "1,5M");
  // The letter follows a currency sign that the locale puts behind the number.
  EXPECT_EQ(compactCurrencyText(1'500), "1,5\u00a0€K");
}

}  // namespace
}  // namespace lumora
