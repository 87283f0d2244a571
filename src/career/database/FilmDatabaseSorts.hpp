#pragma once

#include <cstddef>
#include <vector>

#include "state/TitleRecords.hpp"

// The film database's sorts and filters. Every sort is stable: records with equal keys keep
// their list order, which for box-office rows of one film is table order, "Domestic" first.

namespace lumora {

// Largest weekReleased first.
void sortFilmsNewestFirst(std::vector<Film>& films);
// Largest openingWeekend first.
void sortBoxOfficeByOpeningWeekend(std::vector<BoxOffice>& rows);
// Largest totalGross first.
void sortBoxOfficeByTotalGross(std::vector<BoxOffice>& rows);
// Latest yearAwarded first.
void sortAwardsNewestFirst(std::vector<Award>& awards);

// The rows of `rows`, in order, of the film of `indexed[index]`; empty when `index` is past
// the end of `indexed`.
std::vector<BoxOffice> boxOfficeRowsOfSameFilm(const std::vector<BoxOffice>& rows,
                                               const std::vector<BoxOffice>& indexed, std::size_t index);

// Each film's rows of `rows`, in order; the films in the order of their first rows. One pass
// over the list, for charts that look at every film's rows.
struct FilmBoxOfficeRows {
  std::int64_t filmId = 0;
  std::vector<std::size_t> rows;  // indices into `rows`
};
std::vector<FilmBoxOfficeRows> boxOfficeRowsByFilm(const std::vector<BoxOffice>& rows);

// The first film with this id, or null.
const Film* findFilm(const std::vector<Film>& films, std::int64_t filmId);

}  // namespace lumora
