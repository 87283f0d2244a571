/*
 * Checks the film-list helpers: the sorts that order films and stakes, the filters that pick
 * box-office rows, payouts, films and syndication deals by film id, the rich-list rank text for a
 * net worth, and the country names for a region code. Small builders set only the fields each
 * check reads. idsOf reduces any list to its film ids, so an order can be compared in one line.
 */
#include "money/TitleLists.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Formatting.hpp"
#include "studio/finance/Syndication.hpp"

namespace lumora {
namespace {

Film film(std::int64_t filmId, std::int64_t season, const char* title) {
  Film f;
  f.filmId = filmId;
  f.seasonNumber = season;
  f.title = title;
  return f;
}

// The country argument defaults to 0, so rows built without it differ only by film id and opening
// weekend.
BoxOffice row(std::int64_t filmId, double opening, std::int64_t country = 0) {
  BoxOffice r;
  r.filmId = filmId;
  r.openingWeekend = opening;
  r.countryId = country;
  return r;
}

Audition released(std::int64_t filmId, std::int64_t week) {
  Audition a;
  a.filmId = filmId;
  a.weekReleased = week;
  return a;
}

// Works for any record type that has a filmId field, keeping the list order.
template <class R>
std::vector<std::int64_t> idsOf(const std::vector<R>& records) {
  std::vector<std::int64_t> ids;
  for (const R& r : records) ids.push_back(r.filmId);
  return ids;
}

// Films 2 and 4 share season 3, so the 2-before-4 result shows that the sort is stable and puts
// the larger season first.
TEST(TitleLists, SortsAreStableLargestOrSmallestFirst) {
  std::vector<Film> films = {film(1, 1, "one"), film(2, 3, "A"), film(3, 2, "two"), film(4, 3, "B")};
  sortFilmsBySeasonNumber(films);
  EXPECT_EQ(idsOf(films), (std::vector<std::int64_t>{2, 4, 3, 1}));

  std::vector<Audition> stakes = {released(1, 10), released(2, 30), released(3, 20), released(4, 30)};
  sortAuditionsNewestFirst(stakes);
  EXPECT_EQ(idsOf(stakes), (std::vector<std::int64_t>{2, 4, 3, 1}));
  // This runs on the newest-first result 2, 4, 3, 1; weeks 10, 20, 30, 30 give 1, 3, 2, 4, and 2
  // stays ahead of 4 because the tie keeps the earlier order.
  sortAuditionsOldestFirst(stakes);
  EXPECT_EQ(idsOf(stakes), (std::vector<std::int64_t>{1, 3, 2, 4}));

  // An empty list and a one-element list must come through the sort unchanged.
  std::vector<Film> none, one = {film(9, 5, "solo")};
  sortFilmsBySeasonNumber(none);
  sortFilmsBySeasonNumber(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one.front().filmId, 9);
}

TEST(TitleLists, FiltersKeepEveryMatchInListOrder) {
  const std::vector<BoxOffice> rows = {row(7, 1, 0), row(8, 2, 0), row(7, 3, 4), row(7, 4, 9)};
  const std::vector<Film> films = {film(8, 1, "x"), film(7, 1, "y")};
  // films[1] is film 7, which owns three of the four rows; they come back in list order, so
  // openings 1 and 4 are first and last.
  const auto forSeven = boxOfficeEntriesForFilm(rows, films[1]);
  ASSERT_EQ(forSeven.size(), 3u);
  EXPECT_EQ(forSeven[0].openingWeekend, 1);
  EXPECT_EQ(forSeven[2].openingWeekend, 4);
  // Index 0 picks film 8, which owns only the second row.
  EXPECT_EQ(boxOfficeEntriesForFilmAt(rows, films, 0).size(), 1u);
  EXPECT_TRUE(boxOfficeEntriesForFilm(rows, film(99, 1, "none")).empty());
  // With nothing to test the index is never looked at.
  EXPECT_TRUE(boxOfficeEntriesForFilmAt({}, films, 57).empty());
  EXPECT_TRUE(equityPayoutsForFilmAt({}, films, 57).empty());
  // Index 2 is past the two films and throws instead of reading outside the list.
  EXPECT_THROW(boxOfficeEntriesForFilmAt(rows, films, 2), std::out_of_range);

  // Two films share id 3; both are returned in list order, so the second one is titled "second".
  const std::vector<Film> twins = {film(3, 1, "first"), film(4, 1, "other"), film(3, 2, "second")};
  const auto found = filmsWithFilmId(twins, 3);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1].title, "second");
  EXPECT_TRUE(filmsWithFilmId(twins, 5).empty());

  std::vector<EquityPayout> payouts(3);
  payouts[0].filmId = 4;
  payouts[1].filmId = 3;
  payouts[2].filmId = 4;
  payouts[2].payOut = 9.0;
  EXPECT_EQ(equityPayoutsForFilm(payouts, 4).size(), 2u);
  // Index 1 of twins is film 4, whose last payout is the third entry with 9.0.
  EXPECT_EQ(equityPayoutsForFilmAt(payouts, twins, 1).back().payOut, 9.0);

  std::vector<Syndication> deals(3);
  deals[0].filmId = 2;
  deals[1].filmId = 5;
  deals[2].filmId = 2;
  deals[2].networkIndexWon = 1;
  const auto dealsOfTwo = syndicationsForFilm(deals, 2);
  ASSERT_EQ(dealsOfTwo.size(), 2u);
  EXPECT_EQ(dealsOfTwo[1].networkIndexWon, 1);
  EXPECT_TRUE(syndicationsForFilm(deals, 6).empty());
}

// Worths from 1.51e9 up get a "#" rank, with 1.51e9 itself at #99 and 1.4949e11 and above at #1;
// anything lower, including 1.5099e9, zero and negative worths, reads "Unranked".
TEST(TitleLists, RichListRankFromTheWorthOfTheRichest) {
  const std::pair<double, const char*> cases[] = {
      {1.51e9, "#99"},   {2e9, "#98"},      {7.55e10, "#50"},    {1.4798e11, "#2"},
      {1.4949e11, "#1"}, {1.5e11, "#1"},    {1.51e11, "#1"},     {2e11, "#1"},
      {1e9, "Unranked"}, {0.0, "Unranked"}, {-5e12, "Unranked"}, {1.5099e9, "Unranked"},
  };
  for (const auto& [worth, text] : cases) EXPECT_EQ(richListRankText(worth), text) << worth;
  // Sweeps the ranked span in 7% steps and checks that every text, after its leading "#", parses
  // to a rank from 1 to 99.
  for (double worth = 1.51e9; worth < 2e11; worth *= 1.07) {
    const int rank = std::stoi(richListRankText(worth).substr(1));
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 99);
  }
}

// Each code maps to the country's name in that country's own language; an empty or unknown code
// gives no name.
TEST(TitleLists, CountryNamesInTheRegionsLanguage) {
  EXPECT_EQ(localizedCountryName("FR"), "France");
  EXPECT_EQ(localizedCountryName("DE"), "Deutschland");
  EXPECT_EQ(localizedCountryName("US"), "United States");
  EXPECT_EQ(localizedCountryName(""), std::nullopt);
  EXPECT_EQ(localizedCountryName("QQ"), std::nullopt);
  EXPECT_EQ(currentRegionCode(), "US");
  // A locale with no region part yields an empty region code.
  setCurrentLocale("fr");
  EXPECT_EQ(currentRegionCode(), "");
  // Puts back en_US, the locale whose "US" region the earlier check expects.
  setCurrentLocale("en_US");
}

}  // namespace
}  // namespace lumora
