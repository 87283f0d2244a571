/*
 * Builds the player's profile texts in the film database: credit lists split into screen work and
 * commercials, the roles line, the biography, quotes, and each credit's row. A credit row reads
 * the whole game: it compares the title's release week with the current tracking week for its
 * status and sums audition episodes for a series season. Saving the biography is the only step
 * that writes to the game, and only for a non-empty text.
 */
#include "career/database/FilmDatabaseProfile.hpp"

#include <algorithm>
#include <iterator>

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

template <class Keep>
std::vector<Film> filmsWhere(const std::vector<Film>& films, Keep keep) {
  std::vector<Film> kept;
  std::copy_if(films.begin(), films.end(), std::back_inserter(kept), keep);
  return kept;
}

// birthYear is joined in as text, so it appears exactly as stored.
std::string defaultBiography(const GameState& state) {
  return state.myName + " was born in " + state.birthYear + " and was always interested in acting.";
}

std::string seriesKindLine(const Game& game, const Film& film) {
  const std::string year = std::to_string(film.yearReleased);
  if (film.seasonNumber == 1) {
    // Only a first season looks for later seasons, counted as titles whose parentSeriesId is this
    // title's id. The span adds one year per later season: 2025 with two later seasons gives
    // "(2025 - 2027)".
    const auto later = std::count_if(game.allFilmList.begin(), game.allFilmList.end(),
                                     [&](const Film& f) { return f.parentSeriesId == film.filmId; });
    if (later >= 1) return "\nTV Series (" + year + " - " + std::to_string(film.yearReleased + later) + ")";
  }
  // Later seasons, and a first season with none after it, get the form "(2025) Season 2".
  return "\nTV Series (" + year + ") Season " + std::to_string(film.seasonNumber);
}

}  // namespace

std::vector<Film> screenCredits(const std::vector<Film>& films) {
  std::vector<Film> credits = filmsWhere(films, [](const Film& f) { return f.typeOfFilm != kCommercial; });
  sortFilmsNewestFirst(credits);
  return credits;
}

std::vector<Film> commercialCredits(const std::vector<Film>& films) {
  return filmsWhere(films, [](const Film& f) { return f.typeOfFilm == kCommercial; });
}

std::string profileRolesLine(const Game& game) {
  std::string roles = game.state.isMale ? "Actor" : "Actress";
  // Any title with didAct 0, commercials included, adds the investor role.
  if (std::any_of(game.allFilmList.begin(), game.allFilmList.end(),
                  [](const Film& f) { return f.didAct == 0; })) {
    roles += "\tInvestor";
  }
  if (game.state.isStudioLaunched > 0) roles += "\tDirector";
  return roles;
}

std::string profileBiographyText(const GameState& state) {
  // Only the profile's default sentence gets a trailing blank; a written biography is returned as
  // stored by both functions.
  return state.aboutDescription.empty() ? defaultBiography(state) + " " : state.aboutDescription;
}

std::string miniBiographyText(const GameState& state) {
  return state.aboutDescription.empty() ? defaultBiography(state) : state.aboutDescription;
}

bool saveBiographyText(Game& game, const std::string& text) {
  if (text.empty()) return false;
  game.set(&GameState::aboutDescription, text);
  return true;
}

std::vector<std::string> quoteLines(const std::map<std::int64_t, std::string>& quotes) {
  std::vector<std::string> lines;
  for (const auto& [filmId, quote] : quotes) lines.push_back(trimmingWhitespaceAndNewlines(quote) + "\n");
  return lines;
}

std::string quoteCountText(std::size_t count) {
  return std::to_string(count) + " Quotes";
}

std::string anyQuote(const std::map<std::int64_t, std::string>& quotes, RandomSource& random) {
  if (quotes.empty()) return kNoQuotesText;
  auto it = quotes.begin();
  // The draw picks a position in the map's ascending-id order.
  std::advance(it, random.randomBelow(static_cast<std::int64_t>(quotes.size())));
  return it->second;
}

std::string quoteForTitle(const std::map<std::int64_t, std::string>& quotes, std::int64_t filmId,
                          RandomSource& random) {
  const auto own = quotes.find(filmId);
  return own != quotes.end() ? own->second : anyQuote(quotes, random);
}

FilmCreditRow filmCreditRow(const Game& game, const Film& film) {
  FilmCreditRow row;
  row.title = film.title;
  switch (film.typeOfFilm) {
    case kFeatureFilm:
      row.kindLine = "\nFeature Film";
      break;
    case kTelevisionSeries:
      row.kindLine = seriesKindLine(game, film);
      row.kindLineSize = 14;
      break;
    case kCommercial:
      row.kindLine = "\nCommercial";
      break;
    case kStudentFilm:
      row.kindLine = "\nStudent Film";
      break;
    case kShortFilm:
      row.kindLine = "\nShort Film";
      break;
    default:
      break;
  }

  // The saturating subtraction keeps a huge gap from overflowing. For example, release week 50 at
  // week 42 gives 8, which is Post-production; 11 or more weeks is In Development and 0 or fewer
  // is Released.
  const std::int64_t weeksToRelease = subtractSaturating(film.weekReleased, game.state.weekNumberForTracking);
  if (weeksToRelease >= 11) {
    row.status = CreditStatus::InDevelopment;
    row.statusText = "In Development";
  } else if (weeksToRelease >= 1) {
    row.status = CreditStatus::PostProduction;
    row.statusText = "Post-production";
  } else {
    row.status = CreditStatus::Released;
    row.statusText = " " + ratingText(film.imbdRating) + "  " + std::to_string(film.yearReleased);
    if (film.typeOfFilm == kTelevisionSeries) {
      std::int64_t episodes = 0;
      bool found = false;
      for (const Audition& a : game.allAuditionList) {
        if (a.filmId != film.filmId) continue;
        found = true;
        // Every audition of the title adds its episodes. found tells no audition apart from a zero
        // sum, so matching auditions with no episodes still show " 0eps".
        episodes = addSaturating(episodes, a.numberOfEpisodesActed);
      }
      if (found) row.episodesText = " " + std::to_string(episodes) + "eps";
    }
  }
  // The detail line is filled for every status, not only for released titles.
  row.detailText = "  " + film.ageRating + "  " + runtimeText(film.lengthMinutes) + "\n" + film.characterName;
  return row;
}

}  // namespace lumora
