#pragma once

#include <cstdint>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// A title's network licences, in list order; films and studio titles pass their filmId.
std::vector<ContentSale> contentSalesForFilm(const std::vector<ContentSale>& sales, std::int64_t filmId);

// The licences of the film at `index` of `films`; empty when the index is outside the list.
std::vector<ContentSale> contentSalesForFilmAt(const std::vector<ContentSale>& sales,
                                               const std::vector<Film>& films, std::int64_t index);

}  // namespace lumora
