/*
 * Checks the two content-sale lookups. By film id, matching sales come back in list order, and an
 * unknown id gives none. By an index into the films vector, the result is that film's sales, and
 * an index outside the vector, negative included, gives none.
 */
#include "studio/finance/ContentSales.hpp"

#include <gtest/gtest.h>

namespace lumora::testing {
namespace {

ContentSale sale(std::int64_t filmId, const char* network) {
  ContentSale s;
  s.filmId = filmId;
  s.network = network;
  return s;
}

Film film(std::int64_t filmId) {
  Film f;
  f.filmId = filmId;
  return f;
}

std::vector<std::string> networks(const std::vector<ContentSale>& sales) {
  std::vector<std::string> names;
  for (const ContentSale& s : sales) names.push_back(s.network);
  return names;
}

TEST(ContentSalesTest, ATitlesLicencesInListOrderAndNoIndexOutsideTheFilms) {
  const std::vector<ContentSale> sales{sale(3, "A"), sale(4, "B"), sale(3, "C")};
  const std::vector<Film> films{film(4), film(3)};
  EXPECT_EQ(networks(contentSalesForFilm(sales, 3)), (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(contentSalesForFilm(sales, 9).empty());
  // Index 1 names film 3 and index 0 names film 4, so the order of the films vector decides the
  // result, not the ids.
  EXPECT_EQ(networks(contentSalesForFilmAt(sales, films, 1)), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(networks(contentSalesForFilmAt(sales, films, 0)), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(contentSalesForFilmAt(sales, films, 2).empty());
  EXPECT_TRUE(contentSalesForFilmAt(sales, films, -1).empty());
}

}  // namespace
}  // namespace lumora::testing
