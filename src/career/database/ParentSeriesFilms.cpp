/*
 * Scans every film and keeps each one whose filmId equals the given film's parentSeriesId,
 * including any duplicates.
 */
#include "career/database/ParentSeriesFilms.hpp"

namespace lumora {

std::vector<Film> parentSeriesFilms(const std::vector<Film>& films, const Film& film) {
  std::vector<Film> parents;
  for (const Film& candidate : films) {
    if (candidate.filmId == film.parentSeriesId) parents.push_back(candidate);
  }
  return parents;
}

}  // namespace lumora
