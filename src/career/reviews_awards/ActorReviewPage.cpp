/*
 * Builds the actor's profile on the review site. actorFilmography keeps only the titles of the
 * chosen kind and sorts them newest first. pickBestAndWorst scans that whole list for the highest
 * and the lowest positive critic score. buildActorReviewPage then adds one row for each of at most
 * kMostActorReviewRows of those titles. Scores, icons and percent texts come from the ReviewScores
 * helpers, and nothing is written back to the game.
 */
#include "career/reviews_awards/ActorReviewPage.hpp"

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/reviews_awards/ReviewScores.hpp"

namespace lumora {

namespace {

// Worst starts above the scores it is compared with, so the first positive score below 120 takes
// it; a title scoring 120 or more could never become worst.
constexpr double kWorstStart = 120.0;

RatedTitle ratedTitle(const Film& film, double score) {
  return {film.title + " (" + std::to_string(film.yearReleased) + ")", scorePercentText(score),
          criticIconName(film)};
}

}  // namespace

std::vector<Film> actorFilmography(const std::vector<Film>& films, std::int64_t moviesOrTv) {
  // Any filter value other than kReviewFilterSeries, an unknown one included, selects feature
  // films.
  const std::int64_t kind = moviesOrTv == kReviewFilterSeries ? kTelevisionSeries : kFeatureFilm;
  std::vector<Film> chosen;
  for (const Film& film : films)
    if (film.typeOfFilm == kind) chosen.push_back(film);
  sortFilmsNewestFirst(chosen);
  return chosen;
}

void pickBestAndWorst(const std::vector<Film>& newestFirst, RatedTitle& best, RatedTitle& worst) {
  // Both results are only ever overwritten, never reset. When no title scores above 0, they keep
  // what the caller passed in, which on the page are the RatedTitle defaults. The strict
  // comparisons let the earlier, newer title keep a tie.
  double bestScore = 0.0;
  double worstScore = kWorstStart;
  for (const Film& film : newestFirst) {
    const double score = criticScore(film);
    if (score > bestScore) {
      bestScore = score;
      best = ratedTitle(film, score);
    }
    // Requiring a score above 0 keeps unrated titles out of worst.
    if (score > 0.0 && score < worstScore) {
      worstScore = score;
      worst = ratedTitle(film, score);
    }
  }
}

ActorReviewPage buildActorReviewPage(const Game& game, std::int64_t moviesOrTv) {
  ActorReviewPage page;
  const std::vector<Film> films = actorFilmography(game.allFilmList, moviesOrTv);
  pickBestAndWorst(films, page.best, page.worst);
  // Only the rows are capped at 25; best and worst were already picked from the full list.
  const std::size_t shown = std::min(films.size(), kMostActorReviewRows);
  page.rows.reserve(shown);
  for (std::size_t i = 0; i < shown; ++i) {
    const Film& film = films[i];
    ActorReviewRow row;
    row.filmId = film.filmId;
    row.title = film.title;
    row.yearText = std::to_string(film.yearReleased);
    row.creditText = game.state.myName + ", " + film.characterName;
    // A title with no audience ratings shows greyed icons and dashes for both scores, even if it
    // has a critic score.
    if (film.numImbdRatings == 0) {
      row.criticIcon = "greyedBanana.png";
      row.audienceIcon = "greyedPopcorn.png";
      row.criticScoreText = "- - ";
      row.audienceScoreText = "- -";
    } else {
      row.criticIcon = criticIconName(film);
      row.criticScoreText = scorePercentText(criticScore(film));
      row.audienceIcon = audienceIconName(film);
      row.audienceScoreText = scorePercentText(audienceScore(film));
    }
    page.rows.push_back(std::move(row));
  }
  return page;
}

std::string actorReviewBio(const GameState& state) {
  if (!state.aboutDescription.empty()) return state.aboutDescription;
  // Used only when no biography is set; the sentence ends with a trailing blank.
  return state.myName + " was born in " + state.birthYear + " and was always interested in acting. ";
}

}  // namespace lumora
