/*
 * Checks the cast list's prices, the cast money left for a title, the order of rows, picking and
 * dropping rows, and storing waiting offers. A helper builds Bankable stars from a rating and last
 * week's rating. The fixture loads five stars into a TestGame and selects title 40. Each test
 * calls the free functions on the shared Game or its Selection. It then checks the returned
 * values, the selection's lists and the keys written to the store.
 */
#include "studio/production/CastList.hpp"

#include <gmock/gmock.h>

#include <limits>

#include "studio/production/CastReplies.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

// The difference between rating and lastWeek is what starRatingChange reports, so the pair picks
// the multiplier applied to the price.
Bankable star(std::int64_t id, std::int64_t rating, std::int64_t lastWeek, std::string name = "Star") {
  Bankable s;
  s.id = id;
  s.rating = rating;
  s.lastWeekRating = lastWeek;
  s.name = std::move(name);
  return s;
}

TEST(CastListPrice, RowAndTapPricesByRatingAndChange) {
  struct Case {
    std::int64_t rating, lastWeek, change, row, tap;
  };
  // Each row gives rating, last week's rating, the expected change, the list price and the tap
  // price when the last tap price is 70. Whenever the rating moved by more than 5 either way, the
  // expected change is 0, as with 10 after 80 or 70 after 64. So only small moves alter the price,
  // and a steady 50 costs the plain 50 × 25,000 = 1,250,000.
  const std::vector<Case> cases{
      {90, 90, 0, 10'800'000, 10'800'000},
      {50, 48, 2, 1'500'000, 1'500'000},   // 1.2 × 50 × 25,000
      {10, 80, 0, 50'000, 50'000},         // moved by more than 5: no multiplier
      {70, 64, 0, 4'900'000, 4'900'000},   // a change of 6 counts as none
      {70, 75, -5, 2'450'000, 2'450'000},  // 0.5 × 70 × 70,000
      {41, 41, 0, 492'000, 1'025'000},     // the two tables differ at 41 only
      {40, 40, 0, 480'000, 480'000},
      {42, 42, 0, 1'050'000, 1'050'000},
      {96, 96, 0, 19'200'000, 19'200'000},
      // Exact, where doubles fall a hair short and lose a dollar: 1.4 × 98 and 0.7 × 97.
      {98, 94, 4, 27'440'000, 27'440'000},
      {97, 100, -3, 13'580'000, 13'580'000},
      {1'001, 1'001, 0, 0, 70},  // outside the table: the row is free, the tap prices the last tap price
  };
  for (const Case& c : cases) {
    const Bankable s = star(1, c.rating, c.lastWeek);
    // Tags any failure inside the loop with the rating of the failing case.
    SCOPED_TRACE(c.rating);
    EXPECT_EQ(starRatingChange(s), c.change);
    EXPECT_EQ(starListPrice(s), c.row);
    EXPECT_EQ(starTapPrice(s, 70), c.tap);
  }
  // Outside the table the tap multiplies the last tap price, exactly too: 1.4 × 27,440,000.
  EXPECT_EQ(starTapPrice(star(1, 1'005, 1'001), 27'440'000), 38'416'000);
  // A damaged rating holds at a bound rather than wrapping.
  EXPECT_EQ(starListPrice(star(1, std::numeric_limits<std::int64_t>::min(), 0)),
            std::numeric_limits<std::int64_t>::min());
}

// Equality passes: money left of exactly 10,800,000 covers that price, and one dollar less does
// not.
TEST(CastListPrice, MoneyLeftEqualToThePriceCoversIt) {
  EXPECT_TRUE(castPriceCovered(10'800'000.0, 10'800'000));
  EXPECT_FALSE(castPriceCovered(10'799'999.0, 10'800'000));
}

// Ratings 50, 80, 50, 30 and 60 give ties (Ana and Bo) and distinct names, so the sorts below can
// show that they are stable.
class CastListTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& game = t.game;
  void SetUp() override {
    game.listOfBankableStars = {star(1, 50, 50, "Ana"), star(2, 80, 80, "Cy"), star(3, 50, 50, "Bo"),
                                star(4, 30, 30, "Di"), star(5, 60, 60, "Ed")};
    game.selection.selectedStudioFilmId = 40;
  }
  // The royalty is fixed at 2, so the promised royalty of a set of offers is twice their count.
  CastMember stored(std::int64_t castId, std::int64_t response, double cash, std::int64_t filmId = 40) {
    CastMember m;
    m.filmId = filmId;
    m.castId = castId;
    m.cashOffer = cash;
    m.royaltyPercentage = 2;
    m.typeOfResponse = response;
    return m;
  }
};

TEST_F(CastListTest, BudgetLeftCountsSpendingAndWaitingOffersOnly) {
  EXPECT_FALSE(castBudgetLeft(game, 40));
  Budget budget;
  budget.filmId = 40;
  budget.cast = 1'000'000;
  budget.castSpent = 100'000;
  game.allBudgets.push_back(budget);
  game.allCastMembers = {stored(1, kCastWaiting, 200'000), stored(2, kCastAccepted, 50'000),
                         stored(3, kCastCounterOffer, 70'000), stored(4, kCastWaiting, 90'000, 41)};
  game.selection.pendingCastOffers = {stored(5, kCastWaiting, 300'000)};
  // Money left is cast 1,000,000 − spent 100,000 − star 1's stored waiting 200,000 − star 5's
  // pending 300,000 = 400,000. The accepted and counter-offer rows and film 41's offer are not
  // taken off. Royalty 4 comes from the two waiting offers at 2% each.
  const auto left = castBudgetLeft(game, 40);
  ASSERT_TRUE(left);
  EXPECT_DOUBLE_EQ(left->money, 400'000);
  EXPECT_DOUBLE_EQ(left->promisedRoyalty, 4);
}

TEST_F(CastListTest, SortsAreStableAndTheListOpensHighestFirst) {
  auto ids = [](const std::vector<Bankable>& rows) {
    std::vector<std::int64_t> out;
    for (const Bankable& s : rows) out.push_back(s.id);
    return out;
  };
  // The list opens by rating, highest first: 80 (2), 60 (5), then the tied 50s in list order (1,
  // 3), then 30 (4).
  std::vector<Bankable> rows = castListRows(game);
  EXPECT_THAT(ids(rows), ElementsAre(2, 5, 1, 3, 4));
  sortCastByRating(rows, true);
  EXPECT_THAT(ids(rows), ElementsAre(4, 1, 3, 5, 2));
  // By name, descending: Ed, Di, Cy, Bo, Ana. Ascending gives the reverse, and the rating ties 1
  // and 3 play no part here.
  sortCastByName(rows, false);
  EXPECT_THAT(ids(rows), ElementsAre(5, 4, 2, 3, 1));
  sortCastByName(rows, true);
  EXPECT_THAT(ids(rows), ElementsAre(1, 3, 2, 4, 5));
}

TEST_F(CastListTest, PicksStopAtFourCountingWaitingOffers) {
  Selection& sel = game.selection;
  EXPECT_EQ(pickCastRow(sel, game.listOfBankableStars[0], false), CastRowTap::OpenOffer);
  EXPECT_EQ(pickCastRow(sel, game.listOfBankableStars[0], false), CastRowTap::AlreadyPicked);
  // Ana rated 50 with no change is priced 50 × 25,000 = 1,250,000.
  EXPECT_EQ(sel.selectedCastPrice, 1'250'000);
  EXPECT_EQ(sel.selectedCastRating, 50);
  // With the flag set, the tap only selects star 2 for renaming and adds nothing to the picks, so
  // the picks still hold only Ana.
  EXPECT_EQ(pickCastRow(sel, game.listOfBankableStars[1], true), CastRowTap::Rename);
  EXPECT_EQ(sel.selectedCastId, 2);
  EXPECT_THAT(sel.castSelectionLists.ids, ElementsAre(1));

  // A sort clears the picks, but three waiting offers and one pick still make four.
  sel.pendingCastOffers = {stored(1, 0, 1), stored(2, 0, 1), stored(3, 0, 1)};
  clearCastSelections(sel);
  // Stars 2 and 3 already have waiting offers, so picking them still opens offers. After star 9's
  // offer makes a fourth, picking star 4 hits the limit, yet star 4 still becomes the selected
  // star.
  EXPECT_EQ(pickCastRow(sel, game.listOfBankableStars[1], false), CastRowTap::OpenOffer);
  EXPECT_EQ(pickCastRow(sel, game.listOfBankableStars[2], false), CastRowTap::OpenOffer);
  sel.pendingCastOffers.push_back(stored(9, 0, 1));
  EXPECT_EQ(pickCastRow(sel, game.listOfBankableStars[3], false), CastRowTap::Limit);
  EXPECT_EQ(sel.selectedCastId, 4);

  // Untapping withdraws the pick and the offer made for the star on this visit.
  dropCastRow(sel, game.listOfBankableStars[1]);
  EXPECT_THAT(sel.castSelectionLists.ids, ElementsAre(3));
  // Star 3's price is 50 × 25,000, and its pick is all that is left once star 2 is dropped.
  EXPECT_THAT(sel.castSelectionLists.prices, ElementsAre(1'250'000));
  EXPECT_EQ(sel.pendingCastOffers.size(), 3u);
}

TEST_F(CastListTest, ClosingStoresTheWaitingOffersInOrder) {
  // With nothing waiting, the save key is never written.
  commitPendingOffers(game);
  EXPECT_FALSE(t.store->hasKey("saveAllCastMembers"));
  game.allCastMembers = {stored(7, kCastAccepted, 1)};
  game.selection.pendingCastOffers = {stored(1, 0, 1), stored(2, 0, 1)};
  // Waiting offers go after the stored member in the order they waited, the pending list is
  // emptied and the cast members are saved.
  commitPendingOffers(game);
  EXPECT_TRUE(game.selection.pendingCastOffers.empty());
  ASSERT_EQ(game.allCastMembers.size(), 3u);
  EXPECT_EQ(game.allCastMembers[1].castId, 1);
  EXPECT_EQ(game.allCastMembers[2].castId, 2);
  EXPECT_TRUE(t.store->hasKey("saveAllCastMembers"));
}

TEST_F(CastListTest, AGivenNameReplacesTheStarsOwn) {
  // Given names are keyed by star id, so only star 3 shows "Bobby" and Ana keeps her own name.
  game.state.featureArtistNamedChanges[3] = "Bobby";
  EXPECT_EQ(castDisplayName(game, game.listOfBankableStars[2]), "Bobby");
  EXPECT_EQ(castDisplayName(game, game.listOfBankableStars[0]), "Ana");
}

}  // namespace
}  // namespace lumora::testing
