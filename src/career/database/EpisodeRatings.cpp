/*
 * Turns a series' Ratings records into episode rows and their texts. The season's own records come
 * first, then the later seasons naming it as parent; each premiereViews entry becomes a row
 * numbered from 1 within its season, and each row is compared with the one above for an up, down
 * or flat change and its symbol.
 */
#include "career/database/EpisodeRatings.hpp"

#include <algorithm>
#include <cmath>

#include "career/database/FilmDatabaseText.hpp"

namespace lumora {

std::vector<Ratings> episodeRatingsRecords(const std::vector<Ratings>& ratings, std::int64_t filmId) {
  std::vector<Ratings> records;
  std::copy_if(ratings.begin(), ratings.end(), std::back_inserter(records),
               [&](const Ratings& r) { return r.filmId == filmId; });
  std::vector<Ratings> later;
  std::copy_if(ratings.begin(), ratings.end(), std::back_inserter(later),
               [&](const Ratings& r) { return r.parentSeriesId == filmId; });
  // A stable sort keeps records with equal filmId in list order.
  std::stable_sort(later.begin(), later.end(),
                   [](const Ratings& a, const Ratings& b) { return a.filmId < b.filmId; });
  records.insert(records.end(), later.begin(), later.end());
  return records;
}

std::vector<RatingsCopy> episodeRows(const std::vector<Ratings>& records) {
  std::vector<RatingsCopy> rows;
  for (const Ratings& record : records) {
    for (std::size_t k = 0; k < record.premiereViews.size(); ++k) {
      // A season 2 record with three figures gives rows (2, first, 1), (2, second, 2) and (2,
      // third, 3).
      rows.push_back({record.seasonNumber, record.premiereViews[k], static_cast<std::int64_t>(k) + 1});
    }
  }
  return rows;
}

std::string episodeTitle(const RatingsCopy& row) {
  const std::string season = "S" + std::to_string(row.seasonNumber);
  return row.episodeNumber == 1 ? season + " Premiere"
                                : season + " Episode " + std::to_string(row.episodeNumber);
}

std::string seasonViewershipText(const Film& film) {
  return "SEASON " + std::to_string(film.seasonNumber) + " VIEWERSHIP";
}

std::string episodeRatingsHeaderText(const Film& film) {
  return "Ratings: " + film.title + " (" + std::to_string(film.yearReleased) + ")";
}

ViewerChange viewerChange(double viewers, double viewersBefore) {
  // 100 viewers before and 112.5 now give +12.5; a zero or negative figure above gives 0 and so
  // flat.
  const double change = viewersBefore > 0 ? (viewers - viewersBefore) / viewersBefore * 100 : 0;
  // Written as two negated tests so a not-a-number change also counts as flat.
  if (!(change > 0) && !(change < 0)) return {};
  // Only a rise gets the "+" prefix.
  return {change > 0 ? ChangeDirection::Up : ChangeDirection::Down,
          (change > 0 ? "+" : "") + fixedDecimalText(change, 1) + "% "};
}

const char* changeSymbolName(ChangeDirection direction) {
  switch (direction) {
    case ChangeDirection::Up:
      return "arrow.up.square.fill";
    case ChangeDirection::Down:
      return "arrow.down.square.fill";
    case ChangeDirection::Flat:
      break;
  }
  // Flat, and any value outside the three, falls through to the minus symbol.
  return "minus.square.fill";
}

}  // namespace lumora
