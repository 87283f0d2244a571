/*
 * Checks the fixed table of 200 top-grossing films. Each row's worldwide gross must be no larger
 * than the row above it and no smaller than its own domestic gross, and every realOrGame must be
 * 0. The test then pins the top and bottom worldwide figures, the 1977 to 2022 year span, the
 * domestic extremes and exactly one title shared by two rows.
 */
#include "career/database/DatabaseContent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>

namespace lumora {
namespace {

TEST(TopGrossingFilmsTable, IsOrderedByWorldwideGrossWithinTheStatedBounds) {
  const auto& all = topGrossingFilmsTable();
  ASSERT_EQ(all.size(), 200u);
  std::map<std::string, int> titles;
  std::int64_t firstYear = 9999, lastYear = 0, topDomestic = 0, lowDomestic = INT64_MAX;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& r = all[i];
    if (i > 0) {
      EXPECT_LE(r.worldwide, all[i - 1].worldwide);
    }
    EXPECT_LE(r.domestic, r.worldwide);
    EXPECT_EQ(r.realOrGame, 0);
    firstYear = std::min(firstYear, r.year);
    lastYear = std::max(lastYear, r.year);
    topDomestic = std::max(topDomestic, r.domestic);
    lowDomestic = std::min(lowDomestic, r.domestic);
    ++titles[r.title];
  }
  EXPECT_EQ(all.front().worldwide, 2923706026);
  EXPECT_EQ(all.back().worldwide, 546388108);
  EXPECT_EQ(firstYear, 1977);
  EXPECT_EQ(lastYear, 2022);
  EXPECT_EQ(topDomestic, 936662225);
  EXPECT_EQ(lowDomestic, 0);
  EXPECT_EQ(titles.size(), 199u) << "one title names two films";
}

}  // namespace
}  // namespace lumora
