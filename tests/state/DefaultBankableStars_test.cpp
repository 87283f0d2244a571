#include "state/DefaultBankableStars.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace lumora {
namespace {

TEST(DefaultBankableStars, MeetTheRosterConstraints) {
  SystemRandom random(7);
  std::vector<Bankable> stars = defaultBankableStars(random);
  ASSERT_EQ(stars.size(), 100u);
  std::set<std::string> names;
  std::int64_t films = 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const Bankable& s = stars[i];
    EXPECT_EQ(s.id, static_cast<std::int64_t>(i + 1));
    EXPECT_GE(s.rating, 10);
    EXPECT_LE(s.rating, 100);
    EXPECT_GE(s.lastWeekRating, 50);
    EXPECT_LE(s.lastWeekRating, 100);
    EXPECT_EQ(s.relationship, 75.0);
    EXPECT_FALSE(s.name.empty());
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_GE(s.totalMovies, 5);
    EXPECT_LE(s.totalMovies, 88);
    EXPECT_LE(std::fabs(s.average - s.totalGross / static_cast<double>(s.totalMovies)), 1.26) << s.id;
    EXPECT_GE(s.average, 31'573'467.0) << s.id;
    EXPECT_LE(s.average, 538'213'560.0) << s.id;
    EXPECT_EQ(s.totalGross, std::floor(s.totalGross)) << s.id;
    if (i > 0) {
      EXPECT_LT(s.totalGross, stars[i - 1].totalGross) << s.id;
    }
    if (s.id != 36) {
      EXPECT_GT(s.totalMovies, 5) << s.id;
    }
    if (s.average != std::floor(s.average)) {
      EXPECT_GE(s.id, 61);
      EXPECT_LE(s.id, 80);
    }
    films += s.totalMovies;
  }
  EXPECT_EQ(films, 3'169);

  struct Row {
    std::int64_t id;
    double gross;
    std::int64_t movies;
    double average;
  };
  const Row telling[] = {
      {1, 5'718'504'196, 64, 89'351'628},   {2, 5'474'166'329, 43, 127'306'194},
      {10, 4'089'027'125, 29, 141'000'935}, {25, 2'917'497'183, 88, 33'153'377},
      {32, 2'778'465'061, 88, 31'573'467},  {36, 2'691'067'800, 5, 538'213'560},
      {50, 2'466'609'332, 28, 88'093'190},  {75, 2'146'426'556, 52, 41'277'434.92},
      {100, 1'693'798'558, 36, 47'049'960},
  };
  for (const Row& r : telling) {
    const Bankable& s = stars[static_cast<std::size_t>(r.id - 1)];
    EXPECT_EQ(s.totalGross, r.gross) << r.id;
    EXPECT_EQ(s.totalMovies, r.movies) << r.id;
    EXPECT_EQ(s.average, r.average) << r.id;
  }
}

TEST(DefaultBankableStars, DrawRatingThenLastWeeksRatingForEachStar) {
  ScriptedRandom random;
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
    EXPECT_EQ(a[i].totalGross, b[i].totalGross);
    EXPECT_EQ(a[i].average, b[i].average);
    ratingsDiffer |= a[i].rating != b[i].rating;
  }
  EXPECT_TRUE(ratingsDiffer);
}

}  // namespace
}  // namespace lumora
