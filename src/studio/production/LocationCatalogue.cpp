#include "studio/production/LocationCatalogue.hpp"

#include "platform/foundation/EmbeddedResources.hpp"
#include "state/content/ContentTable.hpp"

namespace lumora {
namespace {

constexpr std::string_view kFilmLocationsFile = "content/filmLocations.tsv";

// The catalogue as kept in the game's memory, one per game.
struct FilmLocationCatalogue {
  std::vector<FilmLocation> rows;
};

std::vector<std::string> splitLocationGenres(const std::string& text) {
  std::vector<std::string> genres;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(", ", start);
    genres.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  return genres;
}

std::vector<FilmLocation> buildFilmLocationCatalogue(RandomSource& random) {
  const auto bytes = embeddedResource(kFilmLocationsFile);
  if (!bytes) throw ContentError(std::string(kFilmLocationsFile) + ": not compiled into the binary");
  const ContentTable table(kFilmLocationsFile, *bytes, "id\tcountry\tcity\tgenres\tdescription", kFilmLocationCount);
  std::vector<FilmLocation> rows;
  rows.reserve(table.size());
  for (std::size_t r = 0; r < table.size(); ++r) {
    rows.push_back({table.integer(r, 0), table.text(r, 1), table.text(r, 2), table.text(r, 4),
                    splitLocationGenres(table.text(r, 3)), 0});
  }
  for (FilmLocation& row : rows) row.exoticRating = random.randomBelow(91) + 10;
  return rows;
}

}  // namespace

std::vector<FilmLocation>& filmLocationCatalogue(Game& game) {
  if (auto* kept = game.selection.shown.find<FilmLocationCatalogue>()) return kept->rows;
  return game.selection.shown.show(FilmLocationCatalogue{buildFilmLocationCatalogue(game.random)}).rows;
}

const FilmLocation* findFilmLocation(Game& game, std::int64_t id) {
  for (const FilmLocation& row : filmLocationCatalogue(game))
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace lumora
