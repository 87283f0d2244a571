#include "career/database/FilmDatabaseSorts.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "career/auditions/AuditionSorts.hpp"

namespace lumora {
namespace {

TEST(SortBoxOfficeByOpeningWeekend, LargestFirstAndStable) {
  std::vector<BoxOffice> rows(5);
  const double openings[] = {10.0, 30.0, 10.0, std::nan(""), 30.0};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].countryId = static_cast<std::int64_t>(i);
    rows[i].openingWeekend = openings[i];
  }
  sortBoxOfficeByOpeningWeekend(rows);
  std::vector<std::int64_t> order;
  for (const BoxOffice& r : rows) order.push_back(r.countryId);
  EXPECT_EQ(order, (std::vector<std::int64_t>{1, 4, 0, 2, 3}));
}

TEST(SortAuditionsByPerformanceRating, LargestFirstAndStable) {
  std::vector<Audition> auditions(4);
  const double ratings[] = {50.0, 75.5, 50.0, 90.0};
  for (std::size_t i = 0; i < auditions.size(); ++i) {
    auditions[i].filmId = static_cast<std::int64_t>(i);
    auditions[i].performanceRating = ratings[i];
  }
  sortAuditionsByPerformanceRating(auditions);
  std::vector<std::int64_t> order;
  for (const Audition& a : auditions) order.push_back(a.filmId);
  EXPECT_EQ(order, (std::vector<std::int64_t>{3, 1, 0, 2}));
}

}  // namespace
}  // namespace lumora
