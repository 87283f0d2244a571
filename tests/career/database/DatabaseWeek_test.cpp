/*
 * Exercises two weekly drifts: driftFilmPopularity moves released titles' popularity toward their
 * rating, and driftBankableRatings nudges bankable stars every twelfth week. Both draw from the
 * scripted random source as they visit the list, so each test scripts its flips, reals or ints in
 * visiting order. Each drift also stores its list once it has run.
 */
#include "career/database/DatabaseWeek.hpp"

#include <gtest/gtest.h>

#include "support/core/TestGame.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class FilmPopularityTest : public SummaryTest {
 protected:
  // Adds a title released three weeks before the current week so it counts as released; the
  // returned reference stays valid only until the next push_back.
  Film& addReleased(std::int64_t type, double popularity, double rating) {
    Film f;
    f.typeOfFilm = type;
    f.weekReleased = state.weekNumberForTracking - 3;
    f.currentPopularity = popularity;
    f.imbdRating = rating;
    game.allFilmList.push_back(f);
    return game.allFilmList.back();
  }
};

TEST_F(FilmPopularityTest, PopularityDriftsTowardsTheRating) {
  state.weekNumberForTracking = 50;
  addReleased(1, 50.0, 8.0);
  addReleased(1, 50.0, 2.0);
  addReleased(0, 50.0, 9.0);
  // The third title's flip is false, so only two reals are scripted. The first title rises to 52.5
  // with rating 8, the second falls to 45 with rating 2, and the third keeps 50.
  random.flips({true, true, false});
  random.reals({3.0, 12.0});
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 52.5);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].lastWeekPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[1].currentPopularity, 45.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[2].currentPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[2].lastWeekPopularity, 50.0);
  EXPECT_TRUE(t.store->hasKey("saveAllFilmList"));
}

TEST_F(FilmPopularityTest, PopularityStaysWithinZeroAndAHundred) {
  state.weekNumberForTracking = 50;
  addReleased(0, 99.0, 10.0);
  addReleased(0, 1.0, 0.0);
  random.flips({true, true});
  // A title at 99 with rating 10 and one at 1 with rating 0 are held at the ends of the range, 100
  // and 0.
  random.reals({1.0, 13.0});
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 100.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[1].currentPopularity, 0.0);
}

TEST_F(FilmPopularityTest, CommercialsNewReleasesAndForgottenTitlesDoNotDrift) {
  state.weekNumberForTracking = 50;
  addReleased(2, 50.0, 9.0);
  addReleased(0, 50.0, 9.0).weekReleased = 50;
  addReleased(0, 0.0, 9.0);
  random.flips({true, true, true});
  random.reals({1.0, 1.0, 1.0});  // any title that drifted would rise by 4
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[1].currentPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[2].currentPopularity, 0.0);
  // All three reals are still pending, so none of these titles drew one: a commercial (type 2), a
  // title released this very week and one at popularity 0.
  EXPECT_EQ(random.pendingReals(), 3u);
}

Bankable star(std::int64_t id, std::int64_t rating) {
  Bankable b{};
  b.id = id;
  b.rating = rating;
  b.lastWeekRating = 50;
  return b;
}

TEST(BankableDrift, EveryTwelfthWeekOneStarInTenDriftsWithinOneToAHundred) {
  TestGame t;
  t.game.listOfBankableStars = {star(1, 98), star(2, 3), star(3, 60), star(4, 60)};
  // Week 24 is a multiple of twelve. Each star takes one draw, and a 1 selects it. A selected star
  // draws again, moves by that value minus five and is held within 1 to 100 (98+5 → 100, 3−5 → 1).
  t.state().weekNumberForTracking = 24;
  // Star 1 moves +5, star 2 moves -5, star 3 stays, star 4 moves by 0.
  t.random.ints({1, 10, 1, 0, 0, 1, 5});
  driftBankableRatings(t.game);
  const auto& stars = t.game.listOfBankableStars;
  EXPECT_EQ(stars[0].rating, 100);
  EXPECT_EQ(stars[0].lastWeekRating, 98);
  EXPECT_EQ(stars[1].rating, 1);
  EXPECT_EQ(stars[1].lastWeekRating, 3);
  EXPECT_EQ(stars[2].rating, 60);
  // Star 3 drew 0 and was passed over, so its lastWeekRating stays 50. Only a selected star
  // records its previous rating, even when it moves by 0.
  EXPECT_EQ(stars[2].lastWeekRating, 50);
  EXPECT_EQ(stars[3].rating, 60);
  EXPECT_EQ(stars[3].lastWeekRating, 60);
  EXPECT_EQ(t.random.pendingInts(), 0u);
  EXPECT_TRUE(t.store->hasKey("saveListOfBankableStars"));
}

TEST(BankableDrift, OtherWeeksLeaveTheStarsAndTheirKeyAlone) {
  for (std::int64_t week : {13, 25, 1}) {
    TestGame t;
    t.state().weekNumberForTracking = week;
    const auto before = t.game.listOfBankableStars;
    driftBankableRatings(t.game);
    EXPECT_EQ(t.game.listOfBankableStars, before);
    EXPECT_FALSE(t.store->hasKey("saveListOfBankableStars"));
  }
}

}  // namespace
}  // namespace lumora::testing
