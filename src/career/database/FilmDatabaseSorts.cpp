/*
 * Orders and groups film-database records. Each sort is a descending stable sort on one key. The
 * box-office helpers gather one film's rows, either by the id of an entry in a separate indexed
 * list or in one pass for all films.
 */
#include "career/database/FilmDatabaseSorts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

template <class R, class Key>
void sortLargestFirst(std::vector<R>& records, Key key) {
  // Comparing with > puts the largest key first; stable_sort keeps equal keys in list order.
  std::stable_sort(records.begin(), records.end(), [&](const R& a, const R& b) { return key(a) > key(b); });
}

}  // namespace

void sortFilmsNewestFirst(std::vector<Film>& films) {
  sortLargestFirst(films, [](const Film& f) { return f.weekReleased; });
}

void sortBoxOfficeByOpeningWeekend(std::vector<BoxOffice>& rows) {
  // A raw NaN compared with > would break the strict weak ordering the sort needs, so the amount
  // goes through notANumberAsLowest first.
  sortLargestFirst(rows, [](const BoxOffice& r) { return notANumberAsLowest(r.openingWeekend); });
}

void sortBoxOfficeByTotalGross(std::vector<BoxOffice>& rows) {
  sortLargestFirst(rows, [](const BoxOffice& r) { return notANumberAsLowest(r.totalGross); });
}

void sortAwardsNewestFirst(std::vector<Award>& awards) {
  sortLargestFirst(awards, [](const Award& a) { return a.yearAwarded; });
}

std::vector<BoxOffice> boxOfficeRowsOfSameFilm(const std::vector<BoxOffice>& rows,
                                               const std::vector<BoxOffice>& indexed, std::size_t index) {
  std::vector<BoxOffice> same;
  if (index >= indexed.size()) return same;
  // The id comes from indexed, which can be a sorted copy, while the rows are taken from rows.
  const std::int64_t filmId = indexed[index].filmId;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(same),
               [&](const BoxOffice& r) { return r.filmId == filmId; });
  return same;
}

std::vector<FilmBoxOfficeRows> boxOfficeRowsByFilm(const std::vector<BoxOffice>& rows) {
  std::vector<FilmBoxOfficeRows> films;
  std::unordered_map<std::int64_t, std::size_t> slot;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A new id gets the next slot in films: ids [7, 3, 7] give {7: [0, 2]} and {3: [1]}.
    const auto [it, added] = slot.try_emplace(rows[i].filmId, films.size());
    if (added) films.push_back({rows[i].filmId, {}});
    films[it->second].rows.push_back(i);
  }
  return films;
}

const Film* findFilm(const std::vector<Film>& films, std::int64_t filmId) {
  auto it = std::find_if(films.begin(), films.end(), [&](const Film& f) { return f.filmId == filmId; });
  // The pointer points into films and must not be used after that vector reallocates or is
  // destroyed.
  return it == films.end() ? nullptr : &*it;
}

}  // namespace lumora
