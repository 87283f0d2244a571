/*
 * Checks that defaultBankableStars builds one star per row of bankableStarTable, in table order
 * with ids from 1, copying each row's name, gross, movie count and average. It draws each star's
 * rating and last week's rating from the random source it is given. The roster stays the same
 * across seeds, while the ratings follow the draws.
 */
#include "state/DefaultBankableStars.hpp"

#include <gtest/gtest.h>

#include "state/content/GameContent.hpp"

namespace lumora {
namespace {

TEST(DefaultBankableStars, TakeTheTableAndDrawTheirRatings) {
  SystemRandom random(7);
  std::vector<Bankable> stars = defaultBankableStars(random);
  const auto& table = bankableStarTable();
  ASSERT_EQ(stars.size(), 100u);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const Bankable& s = stars[i];
    EXPECT_EQ(s.id, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(s.name, table[i].name);
    EXPECT_EQ(s.totalGross, table[i].totalGross);
    EXPECT_EQ(s.totalMovies, table[i].totalMovies);
    EXPECT_EQ(s.average, table[i].average);
    EXPECT_GE(s.rating, 10);
    EXPECT_LE(s.rating, 100);
    EXPECT_GE(s.lastWeekRating, 50);
    EXPECT_LE(s.lastWeekRating, 100);
    EXPECT_EQ(s.relationship, 75.0);
  }
}

TEST(DefaultBankableStars, DrawRatingThenLastWeeksRatingForEachStar) {
  ScriptedRandom random;
  // Each star takes two draws, rating first. The rating is 10 plus its draw and last week's rating
  // is 50 plus its draw, so 0,0 gives 10 and 50; 90,50 gives 100 and 100; and 45,7 gives 55 and
  // 57.
  random.ints({0, 0, 90, 50, 45, 7});
  std::vector<Bankable> stars = defaultBankableStars(random);
  EXPECT_EQ(stars[0].rating, 10);
  EXPECT_EQ(stars[0].lastWeekRating, 50);
  EXPECT_EQ(stars[1].rating, 100);
  EXPECT_EQ(stars[1].lastWeekRating, 100);
  EXPECT_EQ(stars[2].rating, 55);
  EXPECT_EQ(stars[2].lastWeekRating, 57);
}

TEST(DefaultBankableStars, TwoLaunchesShareTheRosterButNotTheRatings) {
  SystemRandom first(1), second(2);
  auto a = defaultBankableStars(first);
  auto b = defaultBankableStars(second);
  bool ratingsDiffer = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].name, b[i].name);
    ratingsDiffer |= a[i].rating != b[i].rating;
  }
  EXPECT_TRUE(ratingsDiffer);
}

}  // namespace
}  // namespace lumora
