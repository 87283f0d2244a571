/*
 * Checks the list orderings used by the database pages. Each sorts largest or newest first and
 * keeps equal keys in their original order. boxOfficeRowsOfSameFilm picks the rows that share one
 * row's film. Ids are set before sorting, so each expected order reads as original positions.
 */
#include "career/database/FilmDatabaseSorts.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "career/auditions/AuditionSorts.hpp"

namespace lumora {
namespace {

template <class R, class F>
std::vector<std::int64_t> idsOf(const std::vector<R>& records, F id) {
  std::vector<std::int64_t> ids;
  for (const R& r : records) ids.push_back(id(r));
  return ids;
}

TEST(SortBoxOfficeByOpeningWeekend, LargestFirstAndStable) {
  std::vector<BoxOffice> rows(5);
  // Position 3 holds NaN in both keys, because its gross is 100 minus a NaN opening.
  const double openings[] = {10.0, 30.0, 10.0, std::nan(""), 30.0};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].countryId = static_cast<std::int64_t>(i);
    rows[i].openingWeekend = openings[i];
    rows[i].totalGross = 100.0 - openings[i];
  }
  std::vector<BoxOffice> byGross = rows;
  sortBoxOfficeByOpeningWeekend(rows);
  // Openings 30, 30, 10, 10 come out as positions 1, 4, 0, 2, and the NaN row sorts last.
  EXPECT_EQ(idsOf(rows, [](const BoxOffice& r) { return r.countryId; }),
            (std::vector<std::int64_t>{1, 4, 0, 2, 3}));
  sortBoxOfficeByTotalGross(byGross);
  // Grosses are 90, 70, 90, NaN, 70, giving 0 and 2 (90), then 1 and 4 (70), then the NaN row.
  EXPECT_EQ(idsOf(byGross, [](const BoxOffice& r) { return r.countryId; }),
            (std::vector<std::int64_t>{0, 2, 1, 4, 3}));
}

TEST(SortFilmsNewestFirst, LargestReleaseWeekFirstEqualWeeksInListOrder) {
  std::vector<Film> films(4);
  const std::int64_t weeks[] = {5, 9, 5, 7};
  for (std::size_t i = 0; i < films.size(); ++i) {
    films[i].filmId = static_cast<std::int64_t>(i);
    films[i].weekReleased = weeks[i];
  }
  sortFilmsNewestFirst(films);
  // Weeks run 9, 7, 5, 5, and the two week-5 films keep positions 0 then 2.
  EXPECT_EQ(idsOf(films, [](const Film& f) { return f.filmId; }), (std::vector<std::int64_t>{1, 3, 0, 2}));
}

TEST(SortAwardsNewestFirst, LatestYearFirstStable) {
  std::vector<Award> awards(3);
  const std::int64_t years[] = {2026, 2027, 2026};
  for (std::size_t i = 0; i < awards.size(); ++i) {
    awards[i].id = static_cast<std::int64_t>(i);
    awards[i].yearAwarded = years[i];
  }
  sortAwardsNewestFirst(awards);
  EXPECT_EQ(idsOf(awards, [](const Award& a) { return a.id; }), (std::vector<std::int64_t>{1, 0, 2}));
}

TEST(BoxOfficeRowsOfSameFilm, RowsOfTheIndexedFilmInOrder) {
  std::vector<BoxOffice> rows(4);
  const std::int64_t films[] = {7, 8, 7, 9};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].filmId = films[i];
    rows[i].countryId = static_cast<std::int64_t>(i);
  }
  // Index 2 into the second list names film 7, so rows 0 and 2 of the first list are returned in
  // order.
  const auto same = boxOfficeRowsOfSameFilm(rows, rows, 2);
  EXPECT_EQ(idsOf(same, [](const BoxOffice& r) { return r.countryId; }), (std::vector<std::int64_t>{0, 2}));
  std::vector<BoxOffice> other(1);
  other[0].filmId = 42;
  EXPECT_TRUE(boxOfficeRowsOfSameFilm(rows, other, 0).empty());
  // An index past the end of the list yields no rows.
  EXPECT_TRUE(boxOfficeRowsOfSameFilm(rows, rows, 4).empty());
}

TEST(SortAuditionsByPerformanceRating, LargestFirstAndStable) {
  std::vector<Audition> auditions(4);
  const double ratings[] = {50.0, 75.5, 50.0, 90.0};
  for (std::size_t i = 0; i < auditions.size(); ++i) {
    auditions[i].filmId = static_cast<std::int64_t>(i);
    auditions[i].performanceRating = ratings[i];
  }
  sortAuditionsByPerformanceRating(auditions);
  // Ratings run 90, 75.5, 50, 50, with the tied 50s in list order.
  EXPECT_EQ(idsOf(auditions, [](const Audition& a) { return a.filmId; }),
            (std::vector<std::int64_t>{3, 1, 0, 2}));
}

}  // namespace
}  // namespace lumora
