#pragma once

#include <vector>

#include "state/TitleRecords.hpp"

namespace lumora {

// The films of `films`, in list order, whose filmId is `film`'s parentSeriesId: the title a
// sequel or a later season continues. Empty when there is none.
std::vector<Film> parentSeriesFilms(const std::vector<Film>& films, const Film& film);

}  // namespace lumora
