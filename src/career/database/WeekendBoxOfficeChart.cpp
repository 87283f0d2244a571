#include "career/database/WeekendBoxOfficeChart.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "career/database/FilmDatabaseSorts.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

std::vector<BoxOfficeWeekend> weekendBoxOfficeChart(const std::vector<BoxOffice>& rows,
                                                    std::int64_t weekNumberForTracking,
                                                    std::int64_t changeWeeksByIncrement) {
  const std::int64_t charted = weekNumberForTracking - changeWeeksByIncrement - 1;
  // A film's line as one of its rows tells it: the row names the charted week's position.
  auto lineFrom = [&](const BoxOffice& row,
                      const std::vector<std::size_t>& film) -> std::optional<BoxOfficeWeekend> {
    if (row.weekNumberForTracking == charted) {
      double opening = 0;
      for (std::size_t r : film) opening += rows[r].openingWeekend;
      return BoxOfficeWeekend{row.filmId, row.title, toInt64Saturating(opening), toInt64Saturating(opening)};
    }
    auto tracked = std::find(row.weeksTracked.begin(), row.weeksTracked.end(), charted);
    if (tracked == row.weeksTracked.end()) return std::nullopt;
    const auto position = static_cast<std::size_t>(tracked - row.weeksTracked.begin());
    double weekend = 0;
    double gross = 0;
    for (std::size_t r : film) {
      if (position < rows[r].boxOfficeWeeklyEarnings.size())
        weekend += rows[r].boxOfficeWeeklyEarnings[position];
      gross += rows[r].totalGross;
    }
    if (!(weekend > 0)) return std::nullopt;
    return BoxOfficeWeekend{row.filmId, row.title, toInt64Saturating(weekend), toInt64Saturating(gross)};
  };
  // The rows are grouped by film once. A film's first row that tells a line gives it, and the
  // line takes that row's place in the list before the sort (equal takings keep release order).
  std::vector<std::pair<std::size_t, BoxOfficeWeekend>> lines;
  for (const FilmBoxOfficeRows& film : boxOfficeRowsByFilm(rows))
    for (std::size_t r : film.rows)
      if (auto line = lineFrom(rows[r], film.rows)) {
        lines.emplace_back(r, std::move(*line));
        break;
      }
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<BoxOfficeWeekend> chart;
  chart.reserve(lines.size());
  for (auto& [index, line] : lines) chart.push_back(std::move(line));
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
