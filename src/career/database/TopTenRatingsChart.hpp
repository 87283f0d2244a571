#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "career/database/EpisodeRatings.hpp"
#include "state/TitleRecords.hpp"

// The television chart (hours viewed per season in one tracked week) and its "Popular" list.

namespace lumora {

struct TopTenRatings {
  std::string filmTitle;
  std::int64_t seasonNumber = 0;
  std::int64_t lastWeekHours = 0;  // 0 when the charted week is the season's first
  std::int64_t thisWeekHours = 0;
  friend bool operator==(const TopTenRatings&, const TopTenRatings&) = default;
};

// Every season tracked in the charted week (`changeWeeksByIncrement` weeks before the one just
// ended) with at least one hour viewed, most hours first, equal hours in list order. A week
// whose hours are missing from a damaged record leaves the season out; a missing week before it
// counts as 0.
std::vector<TopTenRatings> topTenRatingsChart(const std::vector<Ratings>& ratings,
                                              std::int64_t weekNumberForTracking,
                                              std::int64_t changeWeeksByIncrement);

// The line shown in place of an empty chart, saying why it is empty: the chart ranks the
// player's own series alone, and none has aired yet, or none was watched in the charted week.
std::string emptyChartText(const std::vector<Ratings>& ratings);

// The same for an empty "Popular" list: it ranks the player's own films and series, and none is
// released yet, or none of those released is popular enough to be listed.
std::string emptyPopularText(const std::vector<Film>& films, std::int64_t weekNumberForTracking);

// "LAST WEEK", or "2 WEEKS AGO" one step back.
std::string chartWeekText(std::int64_t changeWeeksByIncrement);

// "The Roommates: S2".
std::string seasonChartTitle(const std::string& title, std::int64_t seasonNumber);

// The change in hours, rounded to a whole per cent ("+25% ", "-25% "); none without hours the
// week before.
ViewerChange hoursChange(std::int64_t thisWeekHours, std::int64_t lastWeekHours);

// Released feature films and series (released before this week) more popular than 5, most
// popular first; the list shows the first ten.
inline constexpr double kPopularMediaFloor = 5.0;
inline constexpr std::size_t kPopularMediaShown = 10;
std::vector<Film> popularMedia(const std::vector<Film>& films, std::int64_t weekNumberForTracking);
// The title, with ": S" and the season for a series.
std::string popularMediaTitle(const Film& film);
// The change of popularity in points with one decimal ("+1.5% "); none when unchanged.
ViewerChange popularityChange(const Film& film);
// "62.4% ".
std::string popularityText(double popularity);

}  // namespace lumora
