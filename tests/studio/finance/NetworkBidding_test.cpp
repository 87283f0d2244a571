/*
 * Tests network bidding on a studio's own television series. It covers choosing a bidding band
 * from a rating, opening an auction for the selected title, ticking bids, counting a shown price
 * up to a bid, completing the sale and the actions that chain these steps. TestGame supplies the
 * game, a store and a random source whose queued reals and ints fix the draws. open() pushes a
 * title, selects its film id and starts an auction, failing the test if none starts. The locale is
 * pinned to en_US for the formatted description.
 */
#include "studio/finance/NetworkBidding.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/foundation/Formatting.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Budget, rating and equity are the values the tests vary; the title is otherwise a released first
// season.
Audition studioSeries(std::int64_t filmId, double rating, double budget = 1'000'000.0,
                      double equity = 100.0) {
  Audition title;
  title.filmId = filmId;
  title.typeOfFilm = kTelevisionSeries;
  title.isPrincipal = 2;
  title.role = "Director";
  title.title = "Night Shift";
  title.directorName = "Ava Stone";
  title.seasonNumber = 1;
  title.funnelStage = 3;
  title.budget = budget;
  title.performanceRating = rating;
  title.equityPercentage = equity;
  return title;
}

class NetworkBiddingTest : public ::testing::Test {
 protected:
  NetworkBiddingTest() { setCurrentLocale("en_US"); }
  ~NetworkBiddingTest() override { setCurrentLocale(""); }

  NetworkAuction open(const Audition& title) {
    t.game.allAuditionList.push_back(title);
    t.game.selection.selectedStudioFilmId = title.filmId;
    auto auction = startNetworkAuction(t.game, t.random);
    EXPECT_TRUE(auction.has_value());
    // value_or returns an empty auction after a failed start, so the test goes on without
    // dereferencing an empty optional.
    return auction.value_or(NetworkAuction{});
  }

  TestGame t;
};

TEST_F(NetworkBiddingTest, TheWholeRatingPicksTheBandAndRatingsOutsideTakeTheNearest) {
  struct Case {
    std::int64_t rating;
    double openingLow;
    std::int64_t bids;
    double raise;
    std::int64_t sentence;
  };
  // The cases bracket each boundary (25 and 26, 75 and 76). Ratings of -20 and 0 fall in the
  // lowest band, and 151 and 900 take the same band as 150.
  for (const Case& c :
       {Case{-20, 0.60, 4, 0.02, 1}, Case{0, 0.60, 4, 0.02, 1}, Case{25, 0.60, 4, 0.02, 1},
        Case{26, 0.60, 6, 0.03, 2}, Case{55, 0.65, 8, 0.04, 2}, Case{70, 0.65, 10, 0.05, 3},
        Case{75, 0.70, 12, 0.06, 3}, Case{76, 0.80, 12, 0.06, 4}, Case{87, 0.90, 14, 0.07, 4},
        Case{93, 0.95, 15, 0.08, 5}, Case{97, 1.00, 16, 0.09, 5}, Case{150, 1.10, 17, 0.10, 5},
        Case{151, 1.10, 17, 0.10, 5}, Case{900, 1.10, 17, 0.10, 5}}) {
    SCOPED_TRACE(c.rating);
    const BiddingBand& band = biddingBandFor(c.rating);
    EXPECT_DOUBLE_EQ(band.openingLow, c.openingLow);
    EXPECT_EQ(band.maxNumberOfBids, c.bids);
    EXPECT_DOUBLE_EQ(band.raiseStep, c.raise);
    EXPECT_EQ(band.sentence, c.sentence);
  }
}

TEST_F(NetworkBiddingTest, OpeningTermsComeFromTheTruncatedRating) {
  // The real 0.75 times the 2M budget gives the 1.5M opening bid. With the int draw of 2, four
  // distinct networks are interested.
  t.random.reals({0.75}).ints({2});
  const NetworkAuction auction = open(studioSeries(7, 75.9, 2'000'000.0, 60.0));
  // 75.9 is truncated to 75, so the auction gets the 12 bids of the 75 band rather than the 76
  // band's terms.
  EXPECT_EQ(auction.rating, 75);
  EXPECT_EQ(auction.maxNumberOfBids, 12);
  EXPECT_DOUBLE_EQ(auction.latestBid, 1'500'000.0);
  // An equity of 60 becomes an ownership fraction of 0.6.
  EXPECT_DOUBLE_EQ(auction.ownershipPercentage, 0.6);
  EXPECT_EQ(auction.interestedParties.size(), 4u);
  std::set<std::string> names;
  for (const Network& n : auction.interestedParties) names.insert(n.name);
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(biddingDescription(auction),
            "Ava Stone • Season 1 • $2M Budget\nNetworks are actively exploring the potential of the content "
            "with an intent to possibly acquire.");
}

TEST_F(NetworkBiddingTest, AMarketingLiftedRatingOpensInTheLastBandNotAtSixtyBudgets) {
  // The real 1.15 times the default 1M budget opens at 1.15M, and a rating of 380 still takes the
  // last band's 17 bids.
  t.random.reals({1.15}).ints({1});
  const NetworkAuction auction = open(studioSeries(7, 380.0));
  EXPECT_DOUBLE_EQ(auction.latestBid, 1'150'000.0);
  EXPECT_EQ(auction.interestedParties.size(), 7u);  // six interested: every network
  EXPECT_EQ(auction.maxNumberOfBids, 17);
}

TEST_F(NetworkBiddingTest, OneInterestedNetworkBidsOnceAndTheAuctionEndsAfterItsLastStep) {
  // Cut to one network, the auction bids on the first tick and passes five times. It then ends on
  // step 7, and further ticks keep returning Ended.
  NetworkAuction auction = open(studioSeries(7, 30.0));  // may draw one or two networks
  auction.interestedParties.resize(1);
  std::vector<BidStep> steps;
  for (int i = 0; i < 8; ++i) steps.push_back(bidTick(auction, t.random));
  EXPECT_EQ(steps, (std::vector<BidStep>{BidStep::Bid, BidStep::Passed, BidStep::Passed, BidStep::Passed,
                                         BidStep::Passed, BidStep::Passed, BidStep::Ended, BidStep::Ended}));
  EXPECT_EQ(auction.bidders.size(), 1u);
  EXPECT_EQ(auction.bidStepCount, 7);
  // The text counts distinct bidders and all bids, with no singular form.
  EXPECT_EQ(biddingInterestText(auction), "1 BIDDERS, 1 BIDS");
}

TEST_F(NetworkBiddingTest, EachBidRaisesTheFractionAndGoesOnTop) {
  t.random.reals({0.60}).ints({1});
  NetworkAuction auction = open(studioSeries(7, 30.0));
  ASSERT_EQ(auction.interestedParties.size(), 2u);
  const std::string first = auction.interestedParties[0].name;
  const std::string second = auction.interestedParties[1].name;
  // The opening fraction of 0.60 rises by each queued real as a bid lands: 0.61, 0.64, then 0.66
  // of the 1M budget. So the newest bid, 660,000, sits at index 0, with the previous bid, 640,000,
  // below it.
  t.random.ints({0, 1, 1, 0}).reals({0.01, 0.03, 0.02});
  EXPECT_EQ(bidTick(auction, t.random), BidStep::Bid);
  EXPECT_EQ(bidTick(auction, t.random), BidStep::Bid);
  EXPECT_EQ(bidTick(auction, t.random), BidStep::Passed);
  EXPECT_EQ(bidTick(auction, t.random), BidStep::Bid);
  ASSERT_EQ(auction.bidders.size(), 3u);
  EXPECT_EQ(auction.bidders[0].name, first);
  EXPECT_NEAR(auction.bidders[0].amount, 660'000.0, 1e-6);
  EXPECT_EQ(auction.bidders[1].name, second);
  EXPECT_NEAR(auction.bidders[1].amount, 640'000.0, 1e-6);
  EXPECT_EQ(biddingInterestText(auction), "2 BIDDERS, 3 BIDS");
}

TEST_F(NetworkBiddingTest, CountUpStepsShrinkAsThePriceNearsTheBid) {
  // Each tenfold rise in the remaining difference raises the step tenfold: 50 gives 1.09 and 500
  // gives 10.09. The step is 1,000,000.09 at 5e9, and 0.5 gives 0.01.
  for (const auto& [difference, step] :
       {std::pair{0.5, 0.01}, std::pair{50.0, 1.09}, std::pair{500.0, 10.09}, std::pair{5'000.0, 100.09},
        std::pair{50'000.0, 1000.09}, std::pair{500'000.0, 10000.09}, std::pair{5'000'000.0, 100000.09},
        std::pair{5e9, 1000000.09}, std::pair{0.995, 1000000.09}}) {
    SCOPED_TRACE(difference);
    EXPECT_DOUBLE_EQ(bidCountUpStep(difference), step);
  }
  const double bid = 2'345'678.9;
  double shown = 0.0;
  // Counting from 0 toward 2,345,678.9, the first step is 100000.09. The loop, capped at 100,000
  // firings, must land exactly on the bid without overshooting.
  EXPECT_DOUBLE_EQ(countUpPrice(shown, bid), 100000.09);
  int firings = 0;
  while (shown < bid && firings < 100'000) {
    shown = countUpPrice(shown, bid);
    ++firings;
  }
  EXPECT_EQ(shown, bid);
  // A shown price already above the bid is returned unchanged.
  EXPECT_EQ(countUpPrice(bid + 5, bid), bid + 5);
}

TEST_F(NetworkBiddingTest, TheSalePaysTheStudiosShareOfTheHighestBidAndKeepsTheWholePrice) {
  // At 60% equity the studio takes 1.2M of the top 2M bid, so 100 becomes 1,200,100 in both the
  // state and the store. The sale records the full 2M, 3 bids and totalBidders of 2.
  NetworkAuction auction = open(studioSeries(7, 30.0, 1'000'000.0, 60.0));
  auction.bidders = {{"Tulu", "tulu.png", 2'000'000.0},
                     {"Metflix", "metflix.png", 1'900'000.0},
                     {"Tulu", "tulu.png", 1'800'000.0}};
  auction.totalBidders = 2;
  t.game.state.totalCashAvailable = 100.0;
  ASSERT_TRUE(completeSale(t.game, auction));
  EXPECT_DOUBLE_EQ(t.game.state.totalCashAvailable, 1'200'100.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 1'200'100.0);
  ASSERT_EQ(t.game.allContentSales.size(), 1u);
  const ContentSale& sale = t.game.allContentSales[0];
  EXPECT_EQ(sale.filmId, 7);
  EXPECT_EQ(sale.network, "Tulu");
  EXPECT_EQ(sale.networkImage, "tulu.png");
  EXPECT_DOUBLE_EQ(sale.purchasePrice, 2'000'000.0);
  EXPECT_EQ(sale.bids, 3);
  EXPECT_EQ(sale.bidders, 2);

  // With no bidders, completeSale returns false and adds no second sale.
  auction.bidders.clear();
  EXPECT_FALSE(completeSale(t.game, auction));
  EXPECT_EQ(t.game.allContentSales.size(), 1u);
}

TEST_F(NetworkBiddingTest, TheActionsPlayAnAuctionToItsSale) {
  t.game.selection.selectedStudioFilmId = 99;
  // Film 99 is not in the list, so no auction is returned.
  EXPECT_FALSE(runAction(t.game, kNetworkBiddingAction).holds<NetworkAuction>());  // no such title
  t.game.allAuditionList.push_back(studioSeries(7, 10.0));
  t.game.selection.selectedStudioFilmId = 7;
  ASSERT_TRUE(runAction(t.game, kNetworkBiddingAction).holds<NetworkAuction>());
  EXPECT_FALSE(runAction(t.game, kCompleteSaleAction).verdict);  // not before the end
  int steps = 0;
  // Bids are ticked for as long as the bid action is available. With these draws that takes 5
  // steps and leaves one bid.
  while (kNetworkBidAction.available(t.game, {})) {
    runAction(t.game, kNetworkBidAction);
    ++steps;
  }
  EXPECT_EQ(steps, 5);
  const ActionOutcome sold = runAction(t.game, kCompleteSaleAction);
  ASSERT_TRUE(sold.holds<bool>());
  EXPECT_TRUE(given<bool>(sold));
  ASSERT_EQ(t.game.allContentSales.size(), 1u);
  EXPECT_EQ(t.game.allContentSales[0].bids, 1);
  EXPECT_FALSE(kCompleteSaleAction.available(t.game, {}));  // the screen closes; nothing is sold twice
}

TEST_F(NetworkBiddingTest, NetworkImagesAreTrimmedAssetKeys) {
  const std::vector<Network>& networks = biddingNetworks();
  // The seven networks are pinned by position, and the images at indexes 2 and 6 are compared
  // exactly as stored.
  ASSERT_EQ(networks.size(), 7u);
  EXPECT_EQ(networks[2].name, "Bisney Plus");
  EXPECT_EQ(networks[2].image, "bisney.ong");
  EXPECT_EQ(networks[6].image, "youvideo.png");
}

}  // namespace
}  // namespace lumora::testing
