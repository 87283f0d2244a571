/*
 * Builds the all-time worldwide chart by appending qualifying career films to the fixed table and
 * ranking by worldwide gross. The rank lookup and its text read that chart.
 */
#include "career/database/TopGrossingChart.hpp"

#include <algorithm>
#include <utility>

#include "career/database/FilmDatabaseSorts.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

std::vector<MovieRecord> topGrossingFilms(const std::vector<BoxOffice>& boxOffice) {
  std::vector<MovieRecord> chart = topGrossingFilmsTable();
  // The rows are grouped by film once; a film enters at the place of its first row over the
  // threshold (equal grosses keep that order), and only with its home market.
  std::vector<std::pair<std::size_t, MovieRecord>> entries;
  for (const FilmBoxOfficeRows& film : boxOfficeRowsByFilm(boxOffice)) {
    // A film qualifies through its first row, in list order, whose opening weekend exceeds the
    // threshold. For example, rows 5 (domestic, opening 40M) and 9 (UK, opening 60M) give a first
    // row of 9.
    auto first = std::find_if(film.rows.begin(), film.rows.end(), [&](std::size_t r) {
      return boxOffice[r].openingWeekend > kTopGrossingOpeningThreshold;
    });
    if (first == film.rows.end()) continue;
    double worldwide = 0;
    // Worldwide sums totalGross across all of the film's rows, whether or not each row qualified.
    for (std::size_t r : film.rows) worldwide += boxOffice[r].totalGross;
    auto domestic = std::find_if(film.rows.begin(), film.rows.end(),
                                 [&](std::size_t r) { return boxOffice[r].countryId == 0; });
    // A film with no countryId 0 row is left out, even if it qualified, because the title, year
    // and domestic gross come from that row.
    if (domestic == film.rows.end()) continue;
    const BoxOffice& home = boxOffice[*domestic];
    entries.emplace_back(*first, MovieRecord{home.title, home.year, toInt64Saturating(worldwide),
                                             toInt64Saturating(home.totalGross), 1});
  }
  // Sorting by first qualifying row makes the entry order independent of how boxOfficeRowsByFilm
  // orders its groups.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [index, record] : entries) chart.push_back(std::move(record));
  // The stable sort keeps the fixed table, appended first, above a merged film with an equal
  // worldwide gross.
  std::stable_sort(chart.begin(), chart.end(),
                   [](const MovieRecord& a, const MovieRecord& b) { return a.worldwide > b.worldwide; });
  return chart;
}

std::optional<std::size_t> topGrossingRank(const std::vector<MovieRecord>& chart, const std::string& title) {
  auto it = std::find_if(chart.begin(), chart.end(), [&](const MovieRecord& r) { return r.title == title; });
  if (it == chart.end()) return std::nullopt;
  // The rank is 1-based: the first row is #1. Titles must match exactly, and a repeated title
  // ranks by its first row.
  return static_cast<std::size_t>(it - chart.begin()) + 1;
}

std::string topGrossingRankText(std::optional<std::size_t> rank) {
  return rank ? "#" + std::to_string(*rank) : "Unranked";
}

}  // namespace lumora
