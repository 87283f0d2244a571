#include "studio/production/ProductionContent.hpp"

namespace lumora {
namespace {

// The filming places; the studio's location catalogue reads them (with its own draws).
constexpr ContentTableFile kFilmLocations{"content/filmLocations.tsv",
                                          "id\tcountry\tcity\tgenres\tdescription", 93};

}  // namespace

const std::vector<FilmLocationRow>& filmLocationTable() {
  static const std::vector<FilmLocationRow> table = [] {
    auto t = openTable(kFilmLocations);
    std::vector<FilmLocationRow> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      FilmLocationRow row{t.integer(r, 0), t.text(r, 1), t.text(r, 2), t.text(r, 4), {}};
      // The genres stand in one field, ", " between them.
      const std::string genres = t.text(r, 3);
      for (std::size_t at = 0;;) {
        const std::size_t comma = genres.find(", ", at);
        row.genres.push_back(genres.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 2;
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }();
  return table;
}

const std::vector<ContentRegistration>& productionContentTables() {
  static const std::vector<ContentRegistration> all = {
      {&kFilmLocations, [] { filmLocationTable(); }},
  };
  return all;
}

}  // namespace lumora
