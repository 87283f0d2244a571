/*
 * Filters the network licences by title, keeping list order. One function matches a filmId
 * directly, and the other first finds the film at a list position and then reuses that filter.
 */
#include "studio/finance/ContentSales.hpp"

namespace lumora {

std::vector<ContentSale> contentSalesForFilm(const std::vector<ContentSale>& sales, std::int64_t filmId) {
  std::vector<ContentSale> kept;
  for (const ContentSale& sale : sales)
    if (sale.filmId == filmId) kept.push_back(sale);
  return kept;
}

std::vector<ContentSale> contentSalesForFilmAt(const std::vector<ContentSale>& sales,
                                               const std::vector<Film>& films, std::int64_t index) {
  // A negative or too-large index yields an empty list instead of reading past the films.
  if (index < 0 || index >= static_cast<std::int64_t>(films.size())) return {};
  return contentSalesForFilm(sales, films[static_cast<std::size_t>(index)].filmId);
}

}  // namespace lumora
