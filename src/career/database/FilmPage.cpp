/*
 * Derives a title page's texts and figures from the game's records. Viewing and cinema figures are
 * read only from the release week on, and they stay zero without matching records.
 * filmFiguresBlock chooses between them by the title's kind and turns them into caption and value
 * lines. Rating a title is the one step here that changes the game; it writes the film list back
 * afterwards.
 */
#include "career/database/FilmPage.hpp"

#include <algorithm>

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "career/database/ParentSeriesFilms.hpp"
#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

namespace lumora {

std::string filmHeaderDetailText(const Film& film) {
  return std::to_string(film.yearReleased) + "  " + film.ageRating + "  " + runtimeText(film.lengthMinutes);
}

std::string firstGenre(const Film& film) {
  return film.genres.empty() ? std::string() : film.genres.front();
}

std::string filmDescriptionText(const Film& film, const std::vector<Film>& films) {
  // Only a feature film with sequelNumber 1 or more gets the franchise line. The franchise is the
  // first film parentSeriesFilms returns, or empty when it returns none; sequelNumber 2 gives "2nd
  // movie in the X franchise.".
  if (film.typeOfFilm != kFeatureFilm || film.sequelNumber < 1) return film.movieDescription;
  const std::vector<Film> parents = parentSeriesFilms(films, film);
  const std::string franchise = parents.empty() ? std::string() : parents.front().title;
  return film.movieDescription + "\n\n" + ordinalText(film.sequelNumber) + " movie in the " + franchise +
         " franchise.";
}

std::string featuredReview(const Film& film) {
  return film.featuredReviews.empty() ? std::string() : film.featuredReviews.front();
}

bool isReleased(const Film& film, std::int64_t weekNumberForTracking) {
  return weekNumberForTracking >= film.weekReleased;
}

ViewingFigures viewingFigures(const Game& game, const Film& film) {
  ViewingFigures figures;
  if (!isReleased(film, game.state.weekNumberForTracking)) return figures;
  auto ratings = std::find_if(game.allRatings.begin(), game.allRatings.end(),
                              [&](const Ratings& r) { return r.filmId == film.filmId; });
  if (ratings == game.allRatings.end()) return figures;
  // The premiere count is the first entry; totalViewers is the largest entry and never below the 0
  // it starts from.
  if (!ratings->premiereViews.empty()) figures.premiereViewers = ratings->premiereViews.front();
  for (double views : ratings->premiereViews) figures.totalViewers = std::max(figures.totalViewers, views);
  for (std::int64_t hours : ratings->hoursWatched)
    figures.hoursViewed = addSaturating(figures.hoursViewed, hours);
  return figures;
}

CinemaFigures cinemaFigures(const Game& game, const Film& film) {
  CinemaFigures figures;
  if (!isReleased(film, game.state.weekNumberForTracking)) return figures;
  std::vector<BoxOffice> rows;
  std::copy_if(game.allBoxOfficeList.begin(), game.allBoxOfficeList.end(), std::back_inserter(rows),
               [&](const BoxOffice& r) { return r.filmId == film.filmId; });
  if (rows.empty()) return figures;
  // After the descending sort, the first row holds the largest opening weekend among the title's
  // rows.
  sortBoxOfficeByOpeningWeekend(rows);
  figures.openingWeekend = rows.front().openingWeekend;
  double foreign = 0;
  // countryId 0 counts as domestic and any other country as foreign; the worldwide gross adds both
  // totals.
  for (const BoxOffice& row : rows) (row.countryId == 0 ? figures.domesticGross : foreign) += row.totalGross;
  figures.worldwideGross = figures.domesticGross + foreign;
  return figures;
}

FilmFiguresBlock filmFiguresBlock(const Game& game, const Film& film) {
  NumberFormatter currency(NumberFormatter::Style::Currency);
  currency.setMaximumFractionDigits(0);
  FilmFiguresBlock block;
  // The budget line comes first for every kind of title.
  block.lines.push_back({"Budget:", " " + currency.format(film.budget) + "\n"});
  if (film.typeOfFilm == kTelevisionSeries) {
    const ViewingFigures figures = viewingFigures(game, film);
    block.lines.push_back(
        {"Premiere: ", " " + compactCountText(toInt64Saturating(figures.premiereViewers)) + " viewers\n"});
    block.lines.push_back(
        {"Hours Viewed: ", " " + groupedCountText(static_cast<double>(figures.hoursViewed)) + " hours\n"});
    block.lines.push_back(
        {"Total Viewers: ", " " + compactCountText(toInt64Saturating(figures.totalViewers)) + " viewers\n"});
    // A series returns with its three viewing lines and never gets the closing note.
    return block;
  }
  const CinemaFigures figures = cinemaFigures(game, film);
  block.lines.push_back({"Opening Weekend: ", " " + currency.format(figures.openingWeekend) + " (US)\n"});
  block.lines.push_back({"Gross: ", " " + currency.format(figures.domesticGross) + " (US)\n"});
  block.lines.push_back({"Worldwide Gross: ", " " + currency.format(figures.worldwideGross) + "\n"});
  // Feature films and unknown kinds get the cinema lines without a note.
  if (film.typeOfFilm == kCommercial || film.typeOfFilm == kStudentFilm || film.typeOfFilm == kShortFilm) {
    block.closingNote = kNoTheatricalReleaseNote;
  }
  return block;
}

FiguresDestination figuresDestination(std::int64_t typeOfFilm) {
  if (typeOfFilm == kTelevisionSeries) return FiguresDestination::EpisodeRatings;
  if (typeOfFilm == kFeatureFilm) return FiguresDestination::BoxOffice;
  // Every kind other than series and feature film, unknown values included, counts as having no
  // theatrical release.
  return FiguresDestination::NoTheatricalRelease;
}

void rateTitle(Game& game, std::int64_t filmId, std::int64_t rating) {
  auto film = std::find_if(game.allFilmList.begin(), game.allFilmList.end(),
                           [&](const Film& f) { return f.filmId == filmId; });
  if (film != game.allFilmList.end()) film->myRating = static_cast<double>(rating);
  // The list is saved even when no film matched, so an unknown id still writes the unchanged list.
  game.save(game.allFilmList);
}

std::int64_t myFilmRatingOf(const Film& film) {
  return toInt64Saturating(film.myRating);
}

}  // namespace lumora
