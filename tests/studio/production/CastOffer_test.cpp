/*
 * Checks opening, adjusting and making an offer to star 7 for title 40. The fixture gives one star
 * rated 60, a principal title with 80% equity, a 1,000,000 cast budget and a pick priced
 * 1,500,000. openCastOffer reads the selection into CastOfferTerms, and the raise and lower
 * helpers step cash and royalty within their limits. chanceOfAccepting scores the terms.
 * makeCastOffer either refuses with a Verdict or queues a waiting offer in the selection, and only
 * commitPendingOffers stores that offer.
 */
#include "studio/production/CastOffer.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "studio/production/CastList.hpp"
#include "studio/production/CastReplies.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class CastOfferTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& game = t.game;
  void SetUp() override {
    Bankable star;
    star.id = 7;
    star.rating = 60;
    star.lastWeekRating = 60;
    star.name = "Mara Lee-Ortiz";
    game.listOfBankableStars = {star};
    Audition title;
    title.filmId = 40;
    title.isPrincipal = 2;
    title.equityPercentage = 80;
    game.allAuditionList = {title};
    Budget budget;
    budget.filmId = 40;
    budget.cast = 1'000'000;
    game.allBudgets = {budget};
    game.selection.selectedStudioFilmId = 40;
    game.selection.selectedCastId = 7;
    game.selection.selectedCastRating = 60;
    game.selection.castSelectionLists = {{7}, {1'500'000}};
  }
  CastMember waiting(std::int64_t castId, double cash, double royalty) {
    CastMember m;
    m.filmId = 40;
    m.castId = castId;
    m.cashOffer = cash;
    m.royaltyPercentage = royalty;
    m.typeOfResponse = kCastWaiting;
    return m;
  }
};

TEST_F(CastOfferTest, OpensAtThePickedPriceWithTheBudgetAndOwnershipLeft) {
  game.state.featureArtistNamedChanges[7] = "Mara";
  game.allCastMembers = {waiting(8, 200'000, 3)};
  // Budget left is 1,000,000 − the other waiting offer's 200,000 = 800,000. Ownership left is
  // equity 80 − that offer's 3% = 77. The cash step is a tenth of the 1,500,000 price. These
  // opening terms score 55.
  const CastOfferTerms terms = openCastOffer(game);
  EXPECT_EQ(terms.name, "Mara");
  EXPECT_EQ(terms.portrait, "maraleeortiz.png");  // the star's own name, not the given one
  EXPECT_DOUBLE_EQ(terms.cost, 1'500'000);
  EXPECT_EQ(terms.stepSize, 150'000);
  EXPECT_DOUBLE_EQ(terms.budgetLeft, 800'000);
  EXPECT_DOUBLE_EQ(terms.ownershipLeft, 77);
  EXPECT_DOUBLE_EQ(chanceOfAccepting(terms), 55);

  // An id that matches no star falls back to the generic icon.
  game.selection.selectedCastId = 99;
  EXPECT_EQ(openCastOffer(game).portrait, "castIcon.png");
}

TEST_F(CastOfferTest, CashAndRoyaltyStepsAndTheirLimits) {
  CastOfferTerms up = openCastOffer(game);
  // Ten steps of 150,000 double the cash to 3,000,000, where raising stops. The doubled cash
  // scores 110.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(raiseCastCash(up));
  EXPECT_FALSE(raiseCastCash(up));
  EXPECT_DOUBLE_EQ(up.cost, 3'000'000);
  EXPECT_DOUBLE_EQ(chanceOfAccepting(up), 110);

  CastOfferTerms down = openCastOffer(game);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(lowerCastCash(down));
  EXPECT_DOUBLE_EQ(down.cost, 150'000);
  EXPECT_FALSE(lowerCastCash(down));  // the step is not below the cash
  EXPECT_DOUBLE_EQ(down.cost, 150'000);

  CastOfferTerms royalty = openCastOffer(game);
  EXPECT_FALSE(lowerCastRoyalty(royalty));
  // Royalty cannot go below its opening value, allows eight raises, and each raise adds 5 to the
  // chance. Making the part a lead adds 20 more, from 95 to 115.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(raiseCastRoyalty(royalty));
  EXPECT_FALSE(raiseCastRoyalty(royalty));
  EXPECT_DOUBLE_EQ(chanceOfAccepting(royalty), 55 + 40);
  royalty.isLead = 1;
  EXPECT_DOUBLE_EQ(chanceOfAccepting(royalty), 115);
}

TEST_F(CastOfferTest, AStarWithoutAPriceHasNoCashTerm) {
  // A zero price leaves no cash term to divide by, so the chance rests on the 2% royalty alone.
  // The stored chance must then be a number, not NaN.
  game.selection.castSelectionLists = {{7}, {0}};
  CastOfferTerms terms = openCastOffer(game);
  raiseCastCash(terms);
  terms.royalty = 2;
  EXPECT_DOUBLE_EQ(chanceOfAccepting(terms), 10);
  ASSERT_TRUE(makeCastOffer(game, terms));
  EXPECT_FALSE(std::isnan(game.selection.pendingCastOffers.at(0).chanceOfAccepting));
  EXPECT_DOUBLE_EQ(game.selection.pendingCastOffers.at(0).chanceOfAccepting, 10);
}

TEST_F(CastOfferTest, OfferWaitsUntilTheListClosesAndRefusalsChangeNothing) {
  game.selection.castSelectionLists = {{7}, {250'000}};
  // 250,000 plus the two pending 400,000 offers comes to 1,050,000, over the 1,000,000 cast
  // budget. The offer is refused and the pending list is unchanged.
  game.selection.pendingCastOffers = {waiting(1, 400'000, 0), waiting(2, 400'000, 0)};
  CastOfferTerms terms = openCastOffer(game);
  Verdict over = makeCastOffer(game, terms);
  EXPECT_EQ(over.title, "💰 Over Budget 💰");
  EXPECT_EQ(game.selection.pendingCastOffers.size(), 2u);

  game.selection.pendingCastOffers.clear();
  terms = openCastOffer(game);
  terms.isLead = 1;
  terms.royalty = 3;
  // The queued draw of 2 yields the 3 weeks the offer waits. The offer stays pending and nothing
  // reaches allCastMembers until commit.
  t.random.ints({2});
  ASSERT_TRUE(makeCastOffer(game, terms));
  const CastMember& offer = game.selection.pendingCastOffers.at(0);
  EXPECT_EQ(offer.castId, 7);
  EXPECT_EQ(offer.name, "Mara Lee-Ortiz");
  EXPECT_DOUBLE_EQ(offer.rating, 60);
  EXPECT_DOUBLE_EQ(offer.cashOffer, 250'000);
  EXPECT_DOUBLE_EQ(offer.royaltyPercentage, 3);
  EXPECT_EQ(offer.weeksRemaining, 3);
  EXPECT_DOUBLE_EQ(offer.chanceOfAccepting, 90);
  EXPECT_TRUE(game.allCastMembers.empty());

  // Once stored, a second offer to the star for this title is refused.
  commitPendingOffers(game);
  const Verdict again = makeCastOffer(game, openCastOffer(game));
  EXPECT_EQ(again.title, "Already Offered");
  EXPECT_EQ(again.message, "\nMara Lee-Ortiz has already been offered a role in this film/series.");
}

}  // namespace
}  // namespace lumora::testing
