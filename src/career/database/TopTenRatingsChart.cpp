/*
 * Builds the weekly viewing chart for the player's series and the popularity list for released
 * films and series, along with the texts, titles and up/down change markers that go with each. The
 * chart week is counted back from weekNumberForTracking by changeWeeksByIncrement; chartWeekText
 * names the same offset.
 */
#include "career/database/TopTenRatingsChart.hpp"

#include <algorithm>
#include <cmath>

#include "career/database/FilmDatabaseText.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {
// A feature film or a series, released before the tracked week.
bool releasedMedia(const Film& film, std::int64_t weekNumberForTracking) {
  // Release must be strictly before the tracked week; a title released in the current week does
  // not count yet.
  return (film.typeOfFilm == kFeatureFilm || film.typeOfFilm == kTelevisionSeries) &&
         film.weekReleased < weekNumberForTracking;
}
}  // namespace

std::vector<TopTenRatings> topTenRatingsChart(const std::vector<Ratings>& ratings,
                                              std::int64_t weekNumberForTracking,
                                              std::int64_t changeWeeksByIncrement) {
  // Example: week 20 with an increment of 0 charts week 19 ("LAST WEEK"); an increment of 2 charts
  // week 17 ("3 WEEKS AGO").
  const std::int64_t charted = weekNumberForTracking - (changeWeeksByIncrement + 1);
  std::vector<TopTenRatings> chart;
  for (const Ratings& record : ratings) {
    // hoursWatched is indexed in parallel with weeksTracked; a record whose hours list is shorter
    // than the matched position is skipped.
    auto tracked = std::find(record.weeksTracked.begin(), record.weeksTracked.end(), charted);
    if (tracked == record.weeksTracked.end()) continue;
    const auto k = static_cast<std::size_t>(tracked - record.weeksTracked.begin());
    if (k >= record.hoursWatched.size()) continue;
    const std::int64_t thisWeek = record.hoursWatched[k];
    // The previous entry is the previous week's hours; at the first tracked week it is 0, which
    // hoursChange shows as no change.
    const std::int64_t lastWeek = k > 0 ? record.hoursWatched[k - 1] : 0;
    // Series with no hours that week are left off the chart.
    if (thisWeek < 1) continue;
    chart.push_back({record.title, record.seasonNumber, lastWeek, thisWeek});
  }
  // The stable sort keeps the ratings' list order among series with equal hours.
  std::stable_sort(chart.begin(), chart.end(), [](const TopTenRatings& a, const TopTenRatings& b) {
    return a.thisWeekHours > b.thisWeekHours;
  });
  return chart;
}

std::string emptyChartText(const std::vector<Ratings>& ratings) {
  // The empty-chart message tells "never aired" apart from "not watched" only by whether any
  // ratings record exists.
  return std::string("This chart ranks your own series.\n") +
         (ratings.empty() ? "None of yours has aired yet." : "None of yours was watched that week.");
}

std::string emptyPopularText(const std::vector<Film>& films, std::int64_t weekNumberForTracking) {
  const bool released = std::any_of(films.begin(), films.end(),
                                    [&](const Film& f) { return releasedMedia(f, weekNumberForTracking); });
  return std::string("This list ranks your own films and series.\n") +
         (released ? "None of yours is popular enough this week." : "None of yours has been released yet.");
}

std::string chartWeekText(std::int64_t changeWeeksByIncrement) {
  if (changeWeeksByIncrement == 0) return "LAST WEEK";
  return std::to_string(changeWeeksByIncrement + 1) + " WEEKS AGO";
}

std::string seasonChartTitle(const std::string& title, std::int64_t seasonNumber) {
  return title + ": S" + std::to_string(seasonNumber);
}

ViewerChange hoursChange(std::int64_t thisWeekHours, std::int64_t lastWeekHours) {
  // No previous figure gives no change. Example: 200 hours last week and 250 this week give +25%,
  // and 150 gives -25%.
  if (lastWeekHours < 1) return {};
  const double change = std::round((static_cast<double>(thisWeekHours) - static_cast<double>(lastWeekHours)) /
                                   static_cast<double>(lastWeekHours) * 100);
  // Changes that round to 0 % show nothing, so small drifts do not get an arrow.
  if (change == 0) return {};
  const std::int64_t whole = toInt64Saturating(change);
  return {whole > 0 ? ChangeDirection::Up : ChangeDirection::Down,
          (whole > 0 ? "+" : "") + std::to_string(whole) + "% "};
}

std::vector<Film> popularMedia(const std::vector<Film>& films, std::int64_t weekNumberForTracking) {
  std::vector<Film> popular;
  std::copy_if(films.begin(), films.end(), std::back_inserter(popular), [&](const Film& f) {
    // Only titles above kPopularMediaFloor are listed; the stable sort keeps list order among
    // equal popularity.
    return releasedMedia(f, weekNumberForTracking) && f.currentPopularity > kPopularMediaFloor;
  });
  std::stable_sort(popular.begin(), popular.end(),
                   [](const Film& a, const Film& b) { return a.currentPopularity > b.currentPopularity; });
  return popular;
}

std::string popularMediaTitle(const Film& film) {
  return film.typeOfFilm == kTelevisionSeries ? seasonChartTitle(film.title, film.seasonNumber) : film.title;
}

ViewerChange popularityChange(const Film& film) {
  const double change = film.currentPopularity - film.lastWeekPopularity;
  // Written this way, a NaN difference counts as no change, like an exact 0.
  if (!(change > 0) && !(change < 0)) return {};
  return {change > 0 ? ChangeDirection::Up : ChangeDirection::Down,
          (change > 0 ? "+" : "") + fixedDecimalText(change, 1) + "% "};
}

std::string popularityText(double popularity) {
  return fixedDecimalText(popularity, 1) + "% ";
}

}  // namespace lumora
