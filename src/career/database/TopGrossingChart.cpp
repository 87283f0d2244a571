#include "career/database/TopGrossingChart.hpp"

#include <algorithm>
#include <set>

#include "career/database/FilmDatabaseSorts.hpp"
#include "state/SafeConvert.hpp"

namespace lumora {

std::vector<MovieRecord> topGrossingFilms(const std::vector<BoxOffice>& boxOffice) {
  std::vector<MovieRecord> chart = topGrossingFilmsTable();
  std::set<std::int64_t> added;
  for (std::size_t i = 0; i < boxOffice.size(); ++i) {
    const BoxOffice& candidate = boxOffice[i];
    if (!(candidate.openingWeekend > kTopGrossingOpeningThreshold) || added.count(candidate.filmId)) continue;
    const std::vector<BoxOffice> rows = boxOfficeRowsOfSameFilm(boxOffice, boxOffice, i);
    double worldwide = 0;
    for (const BoxOffice& row : rows) worldwide += row.totalGross;
    auto domestic =
        std::find_if(rows.begin(), rows.end(), [](const BoxOffice& r) { return r.countryId == 0; });
    if (domestic == rows.end()) continue;  // never charted without its home market
    chart.push_back({domestic->title, domestic->year, toInt64Saturating(worldwide),
                     toInt64Saturating(domestic->totalGross), 1});
    added.insert(candidate.filmId);
  }
  std::stable_sort(chart.begin(), chart.end(),
                   [](const MovieRecord& a, const MovieRecord& b) { return a.worldwide > b.worldwide; });
  return chart;
}

std::optional<std::size_t> topGrossingRank(const std::vector<MovieRecord>& chart, const std::string& title) {
  auto it = std::find_if(chart.begin(), chart.end(), [&](const MovieRecord& r) { return r.title == title; });
  if (it == chart.end()) return std::nullopt;
  return static_cast<std::size_t>(it - chart.begin()) + 1;
}

std::string topGrossingRankText(std::optional<std::size_t> rank) {
  return rank ? "#" + std::to_string(*rank) : "Unranked";
}

}  // namespace lumora
