/*
 * Formats a released film's box office, selecting its territory rows by filmId and building the
 * header, budget and territory-amount strings shown for them.
 */
#include "career/database/TitleBoxOffice.hpp"

#include <algorithm>

namespace lumora {

std::vector<BoxOffice> filmBoxOfficeRows(const std::vector<BoxOffice>& rows, std::int64_t filmId) {
  std::vector<BoxOffice> film;
  // Rows are copied in their original list order, with no sorting; an unknown filmId gives an
  // empty list.
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(film),
               [&](const BoxOffice& r) { return r.filmId == filmId; });
  return film;
}

std::string boxOfficeHeaderText(const Film& film) {
  return "Box Office: " + film.title + " (" + std::to_string(film.yearReleased) + ")";
}

std::string estimatedBudgetText(double budget, const NumberFormatter& currency) {
  // Formatting is delegated to the caller's formatter, so currency and decimal places follow its
  // settings.
  return currency.format(budget) + " (estimated)";
}

std::string territoryAmountText(double amount, const std::string& countryName,
                                const NumberFormatter& currency) {
  return currency.format(amount) + " (" + countryName + ")";
}

}  // namespace lumora
