/*
 * Builds the studio's filming-place catalogue and keeps it with the game. At the first request,
 * the rows of the content table are copied and each is given a random exotic rating. The catalogue
 * is kept in selection.shown, and later calls and lookups return that same vector, in whatever
 * order a screen last sorted it.
 */
#include "studio/production/LocationCatalogue.hpp"

#include "studio/production/ProductionContent.hpp"

namespace lumora {
namespace {

// The catalogue as kept in the game's memory, one per game.
struct FilmLocationCatalogue {
  std::vector<FilmLocation> rows;
};

std::vector<FilmLocation> buildFilmLocationCatalogue(RandomSource& random) {
  std::vector<FilmLocation> rows;
  rows.reserve(filmLocationTable().size());
  for (const FilmLocationRow& row : filmLocationTable())
    rows.push_back({row.id, row.country, row.city, row.description, row.genres, 0});
  // All rows are copied before any draw. That gives exactly one draw per row, in table order, each
  // rating from 10 to 100.
  for (FilmLocation& row : rows) row.exoticRating = random.randomBelow(91) + 10;
  return rows;
}

}  // namespace

std::vector<FilmLocation>& filmLocationCatalogue(Game& game) {
  // When a catalogue is already kept, it is returned without new draws.
  if (auto* kept = game.selection.shown.find<FilmLocationCatalogue>()) return kept->rows;
  return game.selection.shown.show(FilmLocationCatalogue{buildFilmLocationCatalogue(game.random)}).rows;
}

const FilmLocation* findFilmLocation(Game& game, std::int64_t id) {
  for (const FilmLocation& row : filmLocationCatalogue(game))
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace lumora
