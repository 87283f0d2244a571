#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

namespace lumora::testing {

// A principal role in a feature film, "Night Shift", as the week's tests start from: its
// audition in week 13, its shoot in week 16, its release in week 26.
inline Audition nightShiftRole() {
  Audition a{};
  a.filmId = 7;
  a.typeOfFilm = kFeatureFilm;
  a.isPrincipal = 1;
  a.isUnion = 1;
  a.title = "Night Shift";
  a.description = "A nurse and a thief share one long night.";
  a.genres = {"Drama"};
  a.role = "Lead";
  a.characterName = "Mara Quill";
  a.numberOfEpisodesActed = 0;
  a.numberOfEpisodesTotal = 8;
  a.parentSeriesFilmId = -1;
  a.isContinued = -1;
  a.seasonNumber = -1;
  a.submittedYear = 2025;
  a.workYear = 2025;
  a.weekSubmitted = 9;
  a.weekAudition = 13;
  a.weekToWork = 16;
  a.weekReleased = 26;
  a.payment = 1200.0;
  a.budget = 5'000'000.0;
  a.source = "Casting Access";
  a.funnelStage = kStageSubmitted;
  a.isActive = true;
  a.rehearsalRating = 40.0;
  a.performanceRating = 30.0;
  a.hypeRating = 60.0;
  a.auditionDifficulty = 30.0;
  a.directorRating = 80;
  a.directorName = "Dee Rector";
  a.writerName = "Ray Iter";
  a.writerRating = 40;
  a.didAct = 1;
  return a;
}

// The Film that wrapping `audition` leaves, released with the given scores.
inline Film releasedFilm(const Audition& audition, double imbdRating, std::int64_t metascore,
                         double popularity) {
  Film f{};
  f.filmId = audition.filmId;
  f.typeOfFilm = audition.typeOfFilm;
  f.role = audition.role;
  f.isPrincipal = audition.isPrincipal;
  f.title = audition.title;
  f.genres = audition.genres;
  f.seasonNumber = audition.seasonNumber;
  f.directorName = audition.directorName;
  f.writerName = audition.writerName;
  f.weekReleased = audition.weekReleased;
  f.budget = audition.budget;
  f.royaltyRate = audition.royalty;
  f.equityPercentage = audition.equityPercentage;
  f.imbdRating = imbdRating;
  f.imbdMetascore = metascore;
  f.currentPopularity = popularity;
  f.lastWeekPopularity = popularity;
  f.numOfTheatres = 4500;
  return f;
}

inline BoxOffice openingRow(std::int64_t filmId, std::int64_t countryId, double opening) {
  BoxOffice row{};
  row.filmId = filmId;
  row.countryId = countryId;
  row.countryName = countryId == 0 ? "Domestic" : "Elsewhere";
  row.title = "Night Shift";
  row.openingWeekend = opening;
  row.totalGross = opening;
  row.numOfTheatres = -1;
  return row;
}

// Records every key the game writes, in order.
struct WriteLog {
  explicit WriteLog(Game& game) {
    game.observeWrites([this](std::string_view key) { keys.emplace_back(key); });
  }
  std::vector<std::string> keys;
  bool wrote(const std::string& key) const {
    for (const auto& k : keys)
      if (k == key) return true;
    return false;
  }
};

}  // namespace lumora::testing
