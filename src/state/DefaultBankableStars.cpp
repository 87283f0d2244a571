/*
 * Builds the first-launch star list from the fixed table, copying each row's figures and drawing
 * two ratings for each star.
 */
#include "state/DefaultBankableStars.hpp"

#include "state/content/GameContent.hpp"

namespace lumora {

std::vector<Bankable> defaultBankableStars(RandomSource& random) {
  const std::vector<BankableStarRow>& table = bankableStarTable();
  std::vector<Bankable> stars;
  stars.reserve(table.size());
  for (const BankableStarRow& row : table) {
    Bankable star;
    star.id = row.id;
    // Rating runs 10 to 100 and last week's 50 to 100; each star's two draws come together, so any
    // change to this order shifts every seeded value.
    star.rating = 10 + random.randomBelow(91);
    star.lastWeekRating = 50 + random.randomBelow(51);
    star.name = row.name;
    star.totalGross = row.totalGross;
    star.totalMovies = row.totalMovies;
    star.average = row.average;
    star.relationship = 75.0;
    stars.push_back(std::move(star));
  }
  return stars;
}

}  // namespace lumora
