/*
 * Builders of complete records for the database tests: a career film, one territory's box office,
 * a season's ratings and an award. Each fills every field the tests read with a fixed value, so a
 * test overrides only what it checks. Expected texts elsewhere, such as "2026  PG-13  2h 5m" or a
 * " (2026)" year, come from these defaults.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/LifeRecords.hpp"
#include "state/TitleRecords.hpp"

namespace lumora::testing {

// A released title of the actor's career as the week's end makes it; tests change what matters.
inline Film careerFilm(std::int64_t filmId, std::string title, std::int64_t typeOfFilm = kFeatureFilm) {
  Film f;
  f.filmId = filmId;
  f.typeOfFilm = typeOfFilm;
  f.role = "Lead";
  f.isPrincipal = 1;
  f.title = std::move(title);
  f.movieDescription = "A story.";
  f.cast = {"Alex Reed"};
  f.genres = {"Drama"};
  f.characterName = "Rosa";
  f.ageRating = "PG-13";
  f.lengthMinutes = 125;
  f.parentSeriesId = -1;
  f.directorName = "Dana Hill";
  f.writerName = "Sam Ortiz";
  f.yearReleased = 2026;
  f.weekReleased = 10;
  f.budget = 2'500'000;
  f.imbdRating = 7.5;
  f.numImbdRatings = 12345;
  f.imbdMetascore = 68;
  f.numMetascoreRatings = 41;
  // Only a television series gets a season, starting at 1; every other kind carries -1.
  f.seasonNumber = typeOfFilm == kTelevisionSeries ? 1 : -1;
  f.didAct = 1;
  f.numOfTheatres = 4500;
  return f;
}

// One territory's box office of a film.
inline BoxOffice boxOfficeRow(std::int64_t filmId, std::int64_t countryId, double opening, double gross,
                              std::string title = "Film", std::string countryName = "") {
  BoxOffice b;
  b.filmId = filmId;
  b.countryId = countryId;
  // An empty name is derived from the id: country 0 becomes "Domestic" and country 3 becomes
  // "Territory 3".
  b.countryName = countryName.empty()
                      ? (countryId == 0 ? "Domestic" : "Territory " + std::to_string(countryId))
                      : std::move(countryName);
  b.title = std::move(title);
  b.year = 2026;
  b.weekNumberForTracking = 10;
  b.openingWeekend = opening;
  b.totalGross = gross;
  b.numOfTheatres = -1;
  return b;
}

// A series season's viewing record.
inline Ratings seasonRatings(std::int64_t filmId, std::int64_t seasonNumber,
                             std::vector<double> premiereViews, std::string title = "Show",
                             std::int64_t parentSeriesId = -1) {
  Ratings r;
  r.filmId = filmId;
  r.parentSeriesId = parentSeriesId;
  r.seasonNumber = seasonNumber;
  r.title = std::move(title);
  r.year = 2026;
  r.weekNumberForTracking = 10;
  r.premiereViews = std::move(premiereViews);
  return r;
}

// Builds an award of one film. filmType 0 places it at the film awards show and any other value at
// the television show; the person defaults to the name the fixtures give the player.
inline Award award(std::int64_t awardOptionId, std::int64_t filmId, std::int64_t filmType,
                   std::int64_t isWinner, std::string name = "Alex Reed", std::int64_t yearAwarded = 2027,
                   std::string nameOfAward = "Actor in a Leading Role", std::string filmTitle = "Film") {
  Award a;
  a.awardOptionId = awardOptionId;
  a.filmId = filmId;
  a.filmType = filmType;
  a.filmTitle = std::move(filmTitle);
  a.nameOfAward = std::move(nameOfAward);
  a.awardShow = filmType == 0 ? "Cademy Awards" : "Emme Awards";
  a.yearAwarded = yearAwarded;
  a.name = std::move(name);
  a.isWinner = isWinner;
  return a;
}

}  // namespace lumora::testing
