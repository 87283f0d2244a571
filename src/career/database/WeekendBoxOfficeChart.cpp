#include "career/database/WeekendBoxOfficeChart.hpp"

#include <algorithm>

#include "career/database/FilmDatabaseSorts.hpp"
#include "state/SafeConvert.hpp"

namespace lumora {

std::vector<BoxOfficeWeekend> weekendBoxOfficeChart(const std::vector<BoxOffice>& rows,
                                                    std::int64_t weekNumberForTracking,
                                                    std::int64_t changeWeeksByIncrement) {
  const std::int64_t charted = weekNumberForTracking - changeWeeksByIncrement - 1;
  std::vector<BoxOfficeWeekend> chart;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BoxOffice& row = rows[i];
    if (std::any_of(chart.begin(), chart.end(),
                    [&](const BoxOfficeWeekend& w) { return w.filmId == row.filmId; })) {
      continue;
    }
    const std::vector<BoxOffice> film = boxOfficeRowsOfSameFilm(rows, rows, i);
    if (row.weekNumberForTracking == charted) {
      double opening = 0;
      for (const BoxOffice& r : film) opening += r.openingWeekend;
      chart.push_back({row.filmId, row.title, toInt64Saturating(opening), toInt64Saturating(opening)});
      continue;
    }
    // The film's first row names the position of the week; all its rows grow together.
    auto tracked = std::find(row.weeksTracked.begin(), row.weeksTracked.end(), charted);
    if (tracked == row.weeksTracked.end()) continue;
    const auto position = static_cast<std::size_t>(tracked - row.weeksTracked.begin());
    double weekend = 0;
    double gross = 0;
    for (const BoxOffice& r : film) {
      if (position < r.boxOfficeWeeklyEarnings.size()) weekend += r.boxOfficeWeeklyEarnings[position];
      gross += r.totalGross;
    }
    if (weekend > 0)
      chart.push_back({row.filmId, row.title, toInt64Saturating(weekend), toInt64Saturating(gross)});
  }
  std::stable_sort(chart.begin(), chart.end(), [](const BoxOfficeWeekend& a, const BoxOfficeWeekend& b) {
    return a.weekendEarnings > b.weekendEarnings;
  });
  return chart;
}

std::string lastWeekendText(std::int64_t weekNumber) {
  const std::int64_t lastWeek = weekNumber == 1 ? 52 : weekNumber - 1;
  return "Last Weekend (Week " + std::to_string(lastWeek) + ")";
}

}  // namespace lumora
