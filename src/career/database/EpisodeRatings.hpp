#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/TitleRecords.hpp"

// A series season's viewers, episode by episode; a first season's page goes on through the
// later seasons.

namespace lumora {

// One row: one entry of a season's premiereViews.
struct RatingsCopy {
  std::int64_t seasonNumber = 0;
  double premiereViews = 0;
  std::int64_t episodeNumber = 0;  // from 1 within its season
  friend bool operator==(const RatingsCopy&, const RatingsCopy&) = default;
};

// The season's own records in list order, then the records naming it as their parent, by
// filmId ascending (equal ids in list order).
std::vector<Ratings> episodeRatingsRecords(const std::vector<Ratings>& ratings, std::int64_t filmId);
// One row per viewer figure, season after season.
std::vector<RatingsCopy> episodeRows(const std::vector<Ratings>& records);

// "S2 Premiere" for an episode 1, else "S2 Episode 3".
std::string episodeTitle(const RatingsCopy& row);
// "SEASON 2 VIEWERSHIP".
std::string seasonViewershipText(const Film& film);
// "Ratings: The Roommates (2026)".
std::string episodeRatingsHeaderText(const Film& film);

// A change of viewers against the row above: up, down or flat. The text has one decimal and a
// trailing blank ("+12.5% ", "-20.0% "); flat has none. No viewers above counts as flat.
enum class ChangeDirection { Up, Down, Flat };
struct ViewerChange {
  ChangeDirection direction = ChangeDirection::Flat;
  std::string text;
  friend bool operator==(const ViewerChange&, const ViewerChange&) = default;
};
ViewerChange viewerChange(double viewers, double viewersBefore);

// The symbol that goes with a change.
const char* changeSymbolName(ChangeDirection direction);

}  // namespace lumora
