/*
 * Declares four tab-separated content files, each with its header line and expected row count,
 * parses each on first use and keeps the result. databaseContentTables pairs every file with a
 * call that forces its parse, so the game's content list can load them all up front.
 */
#include "career/database/DatabaseContent.hpp"

namespace lumora {
namespace {

// Columns are title, year, worldwide and domestic, 200 rows expected.
constexpr ContentTableFile kTopGrossingFilms{"content/topGrossingFilms.tsv",
                                             "title\tyear\tworldwide\tdomestic", 200};
constexpr ContentTableFile kNegotiationLines{"content/negotiationLines.tsv", "line", 11};
constexpr ContentTableFile kResponsesToAgree{"content/responsesToAgree.tsv", "line", 8};
constexpr ContentTableFile kReasonsToRefuse{"content/reasonsToRefuse.tsv", "line", 16};

}  // namespace

const std::vector<MovieRecord>& topGrossingFilmsTable() {
  // Parsed once by the immediately called lambda; later calls return the same vector.
  static const std::vector<MovieRecord> table = [] {
    auto t = openTable(kTopGrossingFilms);
    std::vector<MovieRecord> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      // Every fixed row gets realOrGame 0.
      rows.push_back({t.text(r, 0), t.integer(r, 1), t.integer(r, 2), t.integer(r, 3), 0});
    }
    return rows;
  }();
  return table;
}
const TextTable& negotiationLines() {
  return textTable<kNegotiationLines>();
}
const TextTable& responsesToAgree() {
  return textTable<kResponsesToAgree>();
}
const TextTable& reasonsToRefuse() {
  return textTable<kReasonsToRefuse>();
}

const std::vector<ContentRegistration>& databaseContentTables() {
  // Each lambda calls its accessor only to trigger the parse and drops the result.
  static const std::vector<ContentRegistration> all = {
      {&kTopGrossingFilms, [] { topGrossingFilmsTable(); }},
      {&kNegotiationLines, [] { negotiationLines(); }},
      {&kResponsesToAgree, [] { responsesToAgree(); }},
      {&kReasonsToRefuse, [] { reasonsToRefuse(); }},
  };
  return all;
}

}  // namespace lumora
