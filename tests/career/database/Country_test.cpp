/*
 * Checks the fixed table of 52 box-office territories. Each id equals its position, the shares
 * never rise down the table, domestic stands at 1.0 and the shares sum to 2.163. Every call
 * returns the same table object.
 */
#include "career/database/Country.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(BoxOfficeCountries, FiftyTwoTerritoriesInTableOrder) {
  const auto& countries = boxOfficeCountries();
  ASSERT_EQ(countries.size(), 52u);
  EXPECT_EQ(countries.front(), (Country{0, "Domestic", 1.0}));
  EXPECT_EQ(countries.back(), (Country{51, "Bulgaria", 0.002}));
  EXPECT_EQ(countries[14], (Country{14, "Indonesia", 0.024}));
  EXPECT_EQ(countries[25], (Country{25, "Indonesia", 0.014}));
  EXPECT_EQ(countries[38], (Country{38, "Coloumbia", 0.006}));
  EXPECT_EQ(countries[19], (Country{19, "United Arab Emirates", 0.019}));
  double total = 0.0;
  for (std::size_t i = 0; i < countries.size(); ++i) {
    EXPECT_EQ(countries[i].id, static_cast<std::int64_t>(i));
    if (i > 0) {
      // Equal neighbouring shares are allowed; only a rise fails.
      EXPECT_LE(countries[i].percentage, countries[i - 1].percentage) << i;
    }
    total += countries[i].percentage;
  }
  EXPECT_NEAR(total, 2.163, 1e-9);
  // Comparing addresses shows the table is built once and shared, not rebuilt per call.
  EXPECT_EQ(&boxOfficeCountries(), &countries);
}

}  // namespace
}  // namespace lumora
