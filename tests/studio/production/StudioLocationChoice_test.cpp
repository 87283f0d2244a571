/*
 * Tests the filming location choice rules: list lookups, the price of a location from its exotic
 * rating, picking and dropping places against a running budget left, and storing the picks. While
 * the screen is open, the game's selection keeps parallel lists of chosen ids and their costs.
 * storeFilmingLocations later turns catalogue rows into stored studio locations and adds their
 * costs to the film's location spending.
 */
#include "studio/production/StudioLocationChoice.hpp"

#include <gmock/gmock.h>

#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

TEST(ListContains, FindsExactValuesOnly) {
  EXPECT_FALSE(intListContains(3, {}));
  EXPECT_TRUE(intListContains(3, {1, 3, 3}));
  EXPECT_FALSE(intListContains(2, {1, 3}));
  EXPECT_FALSE(stringListContains("Romance", {"Romantic", "Drama"}));
  EXPECT_TRUE(stringListContains("Romantic", {"Romantic", "Drama"}));
  // Matches are exact and case-sensitive, so Romance does not match Romantic.
  EXPECT_FALSE(stringListContains("drama", {"Drama"}));
}

TEST(LocationPrice, BandsAtTheirEdges) {
  struct Case {
    std::int64_t rating, cost;
  };
  // Each band charges the rating times a price per point, for example 31 × 6,000 = 186,000 and 42
  // × 12,500 = 525,000. The price per point jumps between 41 and 42 and again between 95 and 96.
  const std::vector<Case> cases{{10, 25'000},     {30, 75'000},    {31, 186'000},   {41, 246'000},
                                {42, 525'000},    {50, 625'000},   {51, 1'275'000}, {61, 2'135'000},
                                {71, 3'017'500},  {81, 4'252'500}, {95, 5'700'000}, {96, 9'600'000},
                                {100, 10'000'000}};
  for (const Case& c : cases) EXPECT_EQ(locationCost(c.rating), c.cost) << c.rating;
}

// The fields that pickedPlace reads from a catalogue row: id, exotic rating and genres.
struct Row {
  std::int64_t id;
  std::int64_t exoticRating;
  std::vector<std::string> genres;
};

class LocationChoiceTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& game = t.game;
  double left = 0;
  void SetUp() override {
    Budget budget;
    budget.filmId = 40;
    budget.location = 1'000'000;
    budget.locationSpent = 100'000;
    game.allBudgets = {budget};
    game.selection.selectedStudioFilmId = 40;
    // The budget left is the location budget minus what was spent: 1,000,000 − 100,000 = 900,000.
    left = *locationBudgetLeft(game, 40);
  }
};

TEST_F(LocationChoiceTest, ChoosingGivingUpAndChoosingAgainChargesOnce) {
  EXPECT_DOUBLE_EQ(left, 900'000);
  ASSERT_TRUE(pickFilmingLocation(game, left, 5, 300'000));
  ASSERT_TRUE(pickFilmingLocation(game, left, 5, 300'000));  // picked already: no charge
  EXPECT_DOUBLE_EQ(left, 600'000);
  // Dropping refunds the recorded cost and removes the id from both parallel lists.
  dropFilmingLocation(game.selection, left, 5);
  EXPECT_DOUBLE_EQ(left, 900'000);
  ASSERT_TRUE(pickFilmingLocation(game, left, 5, 300'000));
  EXPECT_THAT(game.selection.studioLocationChoices, ElementsAre(5));
  EXPECT_THAT(game.selection.studioLocationChoiceCosts, ElementsAre(300'000));
  EXPECT_DOUBLE_EQ(left, 600'000);

  // Exactly the cost left is enough; a cent more is not.
  ASSERT_TRUE(pickFilmingLocation(game, left, 6, 600'000));
  EXPECT_DOUBLE_EQ(left, 0);
  EXPECT_EQ(pickFilmingLocation(game, left, 7, 1).title, "💰 Not Enough Cash 💰");
}

TEST_F(LocationChoiceTest, TheSixthPlaceIsRefusedEvenWithMoneyLeft) {
  // Five one-dollar picks reach the limit of five places.
  for (std::int64_t id = 1; id <= 5; ++id) ASSERT_TRUE(pickFilmingLocation(game, left, id, 1));
  const Verdict refused = pickFilmingLocation(game, left, 6, 1);
  EXPECT_EQ(refused.title, "🗼 Location Limit 🏔");
  EXPECT_EQ(refused.message, "\nDue to time contraints, you can only film in 5 locations.");
  dropFilmingLocation(game.selection, left, 2);
  // Dropping one frees a slot, so the sixth id now fits.
  EXPECT_TRUE(pickFilmingLocation(game, left, 6, 1));
}

TEST_F(LocationChoiceTest, ClosingAddsToTheSpendingAndSkipsStoredPlaces) {
  StudioLocation earlier;
  earlier.filmId = 40;
  earlier.locationId = 9;
  game.allStudioLocations = {earlier};
  ASSERT_TRUE(pickFilmingLocation(game, left, 9, 200'000));  // stored already: counts as chosen
  // The budget left stays at 900,000, and storing later adds no second row for id 9.
  EXPECT_DOUBLE_EQ(left, 900'000);
  ASSERT_TRUE(pickFilmingLocation(game, left, 3, 200'000));
  ASSERT_TRUE(pickFilmingLocation(game, left, 67, 50'000));

  const std::vector<Row> catalogue{{3, 55, {"Romantic", "Drama"}},
                                   {67, 20, {"Western", "Drama"}},
                                   {67, 80, {"War", "Drama"}},
                                   {4, 90, {"Romance"}}};
  std::vector<std::optional<PickedPlace>> picked;
  for (std::int64_t id : game.selection.studioLocationChoices)
    picked.push_back(pickedPlace(catalogue, id, "Drama"));
  storeFilmingLocations(game, picked);
  ASSERT_EQ(game.allStudioLocations.size(), 3u);
  EXPECT_EQ(game.allStudioLocations[1].locationId, 3);
  EXPECT_EQ(game.allStudioLocations[1].rating, 55);
  EXPECT_EQ(game.allStudioLocations[1].genreMatches, 1);
  EXPECT_DOUBLE_EQ(game.allStudioLocations[1].pricePaid, 200'000);
  EXPECT_EQ(game.allStudioLocations[2].rating, 20);  // the first row of a shared id
  // The shared id records 2 matches for Drama, one more than its first row alone holds.
  EXPECT_EQ(game.allStudioLocations[2].genreMatches, 2);
  // Only the new picks, 200,000 + 50,000, are added to the earlier spending.
  EXPECT_DOUBLE_EQ(game.allBudgets[0].locationSpent, 100'000 + 250'000);

  EXPECT_EQ(pickedPlace(catalogue, 4, "Romantic")->genreMatches, 0);
  // An id absent from the catalogue yields no place.
  EXPECT_FALSE(pickedPlace(catalogue, 42, "Drama"));
}

TEST_F(LocationChoiceTest, ClosingWithoutPicksStoresNothing) {
  storeFilmingLocations(game, {});
  EXPECT_DOUBLE_EQ(game.allBudgets[0].locationSpent, 100'000);
  // With no picks, the spending stays as it was and nothing is written to the store.
  EXPECT_FALSE(t.store->hasKey("saveAllStudioLocations"));
}

}  // namespace
}  // namespace lumora::testing
