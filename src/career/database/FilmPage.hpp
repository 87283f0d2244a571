#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"

// A title's page in the film database: the figures and texts its labels show.

namespace lumora {

// "2026  PG-13  2h 5m": the year, the age rating and the running time.
std::string filmHeaderDetailText(const Film& film);

// The first genre, or empty (the genre button is then hidden).
std::string firstGenre(const Film& film);

// The description; for a sequel of a feature film it goes on after a blank line with
// "2nd movie in the <franchise> franchise." (the franchise's title empty when the parent is gone).
std::string filmDescriptionText(const Film& film, const std::vector<Film>& films);

// The first featured review, or empty.
std::string featuredReview(const Film& film);

// A title counts as released from its release week on.
bool isReleased(const Film& film, std::int64_t weekNumberForTracking);

// The box-office block (films) or the viewing block (series): caption and value pairs, each
// value beginning with a blank, then for titles without a cinema release a closing note.
struct FigureLine {
  std::string caption;  // "Budget:", "Opening Weekend: " ...
  std::string value;    // " $1,000,000\n"
  friend bool operator==(const FigureLine&, const FigureLine&) = default;
};
struct FilmFiguresBlock {
  std::vector<FigureLine> lines;
  std::string closingNote;  // "This film did not have a theatrical release." or empty
};
inline constexpr const char* kNoTheatricalReleaseNote = "This film did not have a theatrical release.";
// Missing figures count as 0: no box-office rows, no ratings record, no premiere entry.
FilmFiguresBlock filmFiguresBlock(const Game& game, const Film& film);

// Series figures: the first premiere entry, the largest entry (from 0) and the hours summed.
struct ViewingFigures {
  double premiereViewers = 0;
  double totalViewers = 0;
  std::int64_t hoursViewed = 0;
};
ViewingFigures viewingFigures(const Game& game, const Film& film);

// Film figures: the largest opening, the domestic gross and the worldwide gross.
struct CinemaFigures {
  double openingWeekend = 0;
  double domesticGross = 0;
  double worldwideGross = 0;
};
CinemaFigures cinemaFigures(const Game& game, const Film& film);

// Where the page's box-office button goes.
enum class FiguresDestination { BoxOffice, EpisodeRatings, NoTheatricalRelease };
FiguresDestination figuresDestination(std::int64_t typeOfFilm);
inline constexpr const char* kNoTheatricalReleaseTitle = "🎞 No Theatrical Release 🎞";
inline constexpr const char* kNoTheatricalReleaseMessage =
    "\nThis film was not released in theatres and does not have any box office data.";

// The player's own rating of a title, 1 to 10: set on the first film with the id and the film list
// stored (stored unchanged when no film has the id).
void rateTitle(Game& game, std::int64_t filmId, std::int64_t rating);

// The whole-number part of the player's own rating (0 while unrated).
std::int64_t myFilmRatingOf(const Film& film);

}  // namespace lumora
