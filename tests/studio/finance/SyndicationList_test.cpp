/*
 * Tests the syndication list screen: which titles qualify for it, and how each row reports trend,
 * rating, gross or season and the state of its deal. It also tests the detail page's lead, viewing
 * figures, payouts, offer list and history. Several records use parallel vectors of unequal
 * length, and readers count only up to the shortest. Week 200 is "now" for release ages.
 */
#include "studio/finance/SyndicationList.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

constexpr std::int64_t kNow = 200;

// Current and last-week popularity start equal, so the trend reads flat unless a test changes one
// of them. 7.25 is the rating whose one-decimal text the rows check.
Film film(std::int64_t filmId, std::int64_t type, std::int64_t weeksAgo, double popularity) {
  Film f;
  f.filmId = filmId;
  f.typeOfFilm = type;
  f.title = "Title " + std::to_string(filmId);
  f.weekReleased = kNow - weeksAgo;
  f.yearReleased = 2030;
  f.seasonNumber = 3;
  f.currentPopularity = popularity;
  f.lastWeekPopularity = popularity;
  f.imbdRating = 7.25;
  f.directorName = "Ava Stone";
  return f;
}

// Each image carries a leading space and a trailing newline, which rows and offers strip to
// "tulu.png". networkIndexWon −1 marks no winner.
Syndication offers(std::int64_t filmId, std::vector<std::string> names, std::vector<std::int64_t> amounts,
                   std::vector<std::int64_t> years) {
  Syndication deal;
  deal.filmId = filmId;
  deal.filmName = "Title " + std::to_string(filmId);
  deal.networkImages = std::vector<std::string>(names.size(), " tulu.png\n");
  deal.networkNames = std::move(names);
  deal.networkOffers = std::move(amounts);
  deal.networkYears = std::move(years);
  deal.networkIndexWon = -1;
  return deal;
}

// Marks the deal as accepted at the given index; that index may name no offer.
Syndication running(Syndication deal, std::int64_t index) {
  deal.didAcceptOffer = true;
  deal.networkIndexWon = index;
  return deal;
}

class SyndicationListTest : public ::testing::Test {
 protected:
  SyndicationListTest() {
    setCurrentLocale("en_US");
    t.game.state.weekNumberForTracking = kNow;
  }
  ~SyndicationListTest() override { setCurrentLocale(""); }

  // Collects the ids that eligibleSyndicationFilms returns, in its order.
  std::vector<std::int64_t> eligibleIds() {
    std::vector<std::int64_t> ids;
    for (const Film& f : eligibleSyndicationFilms(t.game)) ids.push_back(f.filmId);
    return ids;
  }
  TestGame t;
};

TEST_F(SyndicationListTest, OldEnoughFilmsAndSeriesThatArePopularOrRunADeal) {
  t.game.allFilmList = {film(1, kFeatureFilm, 28, 50.0),      film(2, kFeatureFilm, 29, 50.0),
                        film(3, kTelevisionSeries, 40, 10.0), film(4, kFeatureFilm, 40, 10.0),
                        film(5, kCommercial, 40, 90.0),       film(6, kFeatureFilm, 40, 5.0),
                        film(7, kTelevisionSeries, 40, 10.5), film(8, kFeatureFilm, 40, 2.0)};
  Syndication ended = offers(4, {"Tulu"}, {100}, {1});
  ended.networkNameSigned = {"HPO Max"};
  ended.networkOfferSigned = {5};
  ended.networkYearSigned = {1};
  t.game.allSyndication = {offers(3, {"Tulu", "Metflix"}, {1, 2}, {1, 1}), ended,
                           running(offers(6, {"Tulu"}, {100}, {1}), 0),
                           running(offers(8, {"Tulu"}, {100}, {1}), 4)};  // names no offer
  // Title 1 at 28 weeks is too young, while title 2 at 29 qualifies. Title 7 at popularity 10.5
  // qualifies, but titles 3 and 4 at 10 do not, despite pending offers or an ended deal. Title 6
  // at 5 qualifies through its running deal. Title 8's deal names no offer, so it does not count,
  // and the commercial never qualifies.
  EXPECT_EQ(eligibleIds(), (std::vector<std::int64_t>{2, 6, 7}));
}

TEST_F(SyndicationListTest, RowsTellTheGrossOrSeasonAndTheStateOfTheDeal) {
  Film up = film(1, kFeatureFilm, 40, 42.25);
  up.lastWeekPopularity = 40.5;
  Film down = film(2, kTelevisionSeries, 40, 30.0);
  down.lastWeekPopularity = 31.0;
  const std::vector<Film> films{up, down, film(3, kFeatureFilm, 40, 50.0),
                                film(4, kTelevisionSeries, 40, 50.0)};
  BoxOffice a;
  a.filmId = 1;
  a.totalGross = 2'000'000.0;
  BoxOffice b = a;
  b.totalGross = 500'000.0;
  t.game.allBoxOfficeList = {a, b};
  t.game.allSyndication = {running(offers(2, {"Tulu", "Metflix"}, {3'000'000, 5}, {3, 2}), 0),
                           offers(3, {"A", "B", "C"}, {1, 2, 3}, {1, 1, 1}),
                           running(offers(4, {"Pryme Video"}, {2'000'000}, {0}), 0)};
  // Film 1 rises from 40.5 to 42.25, and its grosses add up to 2.5M. The series deal of 3,000,000
  // over 3 years reads $1M/yr. A deal of 0 years reads as 1 year at the full 2M per year.
  const std::vector<SyndicationRow> rows = syndicationRows(t.game, films);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].trend, PopularityTrend::Up);
  EXPECT_EQ(rows[0].rating, "7.2");
  EXPECT_EQ(rows[0].year, "2030");
  EXPECT_EQ(rows[0].gross, "$2.5M");
  EXPECT_EQ(rows[0].season, "");
  EXPECT_EQ(rows[0].state, "\nNo Interested Parties");
  EXPECT_EQ(rows[0].networkImage, "");
  EXPECT_EQ(rows[1].trend, PopularityTrend::Down);
  EXPECT_EQ(rows[1].season, " Season 3");
  EXPECT_EQ(rows[1].state, "\nTulu • $1M/yr • 3 Year(s)");
  EXPECT_EQ(rows[1].networkImage, "tulu.png");
  EXPECT_EQ(rows[2].trend, PopularityTrend::Flat);
  EXPECT_EQ(rows[2].season, "");  // a film without box office shows nothing there
  EXPECT_EQ(rows[2].state, "\n3 Pending Offers");
  EXPECT_EQ(rows[3].state, "\nPryme Video • $2M/yr • 1 Year(s)");
}

TEST_F(SyndicationListTest, DamagedRecordsAreReadOnlyAsFarAsTheyHold) {
  Syndication uneven = offers(1, {"Tulu", "Metflix", "HPO Max"}, {1, 2}, {1, 1, 1});
  // Three names, two offers and three years give a count of two. Index 2 is past them, and −1
  // names none.
  EXPECT_EQ(offerCount(uneven), 2u);
  EXPECT_FALSE(runningDealIndex(running(uneven, 2)));
  EXPECT_FALSE(runningDealIndex(running(uneven, -1)));
  EXPECT_EQ(runningDealIndex(running(uneven, 1)), 1u);
  EXPECT_FALSE(runningDealIndex(offers(1, {"Tulu"}, {1}, {1})));  // index 0 but no deal accepted
  // Ended-deal lists of lengths 2, 1 and 3 give one ended deal.
  uneven.networkNameSigned = {"A", "B"};
  uneven.networkOfferSigned = {1};
  uneven.networkYearSigned = {1, 2, 3};
  EXPECT_EQ(endedDealCount(uneven), 1u);

  t.game.allFilmList = {film(1, kFeatureFilm, 40, 50.0)};
  // Index 7 names no offer, so the deal counts as not running. The row shows pending offers, and
  // the history lists only the ended deal, under "History" rather than the "HISTORY" shown beside
  // a running deal.
  t.game.allSyndication = {running(uneven, 7)};
  const std::vector<SyndicationRow> rows = syndicationRows(t.game, t.game.allFilmList);
  EXPECT_EQ(rows[0].state, "\n2 Pending Offers");
  const auto detail = syndicationDetail(t.game, 1);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->offers.size(), 2u);
  EXPECT_EQ(detail->history, "\nExclusive rights ended for A after 1 year and $1.");
  EXPECT_EQ(detail->historyTitle, "History");
}

TEST_F(SyndicationListTest, TheDetailSummary) {
  Film up = film(1, kFeatureFilm, 40, 42.25);
  up.lastWeekPopularity = 40.5;
  t.game.allFilmList = {up};
  auto detail = syndicationDetail(t.game, 1);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->header, "Title 1");
  EXPECT_EQ(detail->lead, "A 2030 feature film directed by Ava Stone\nPopularity: 42.25% ");
  EXPECT_EQ(detail->trend, PopularityTrend::Up);
  // +1.75 is 42.25 − 40.5. With no ratings, earnings, payouts or deals, the rest and the history
  // stay empty.
  EXPECT_EQ(detail->change, "+1.75%");
  EXPECT_EQ(detail->rest, "");
  EXPECT_EQ(detail->historyTitle, "");
  EXPECT_EQ(detail->history, "");
  // Film 2 is not listed yet, so it has no detail.
  EXPECT_FALSE(syndicationDetail(t.game, 2));

  Film series = film(2, kTelevisionSeries, 40, 20.0);
  series.lastWeekPopularity = 20.5;
  t.game.allFilmList.push_back(series);
  Ratings ratings;
  ratings.filmId = 2;
  ratings.premiereViews = {1'000.0, 800.0, 500.0};
  ratings.hoursWatched = {100'000, 60'000};
  t.game.allRatings = {ratings};
  WeeklyEarnings earning;
  earning.filmId = 2;
  earning.residualsEarned = 1'234.4;
  t.game.allWeeklyEarnings = {earning, earning};
  detail = syndicationDetail(t.game, 2);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->lead, "A 2030 television series directed by Ava Stone\nPopularity: 20.00% ");
  EXPECT_EQ(detail->change, "-0.50%");
  // The hours sum to 160K. Loyalty is 500 over the first premiere figure of 1,000, which is 50%.
  // The two residual rows sum to 2,468.8, shown as $2,469.
  EXPECT_EQ(detail->rest, "\n160K Hours Viewed |  50.00% Loyalty\nResiduals Paid: $2,469");
}

TEST_F(SyndicationListTest, LoyaltyWithoutAPremiereAudienceReadsZero) {
  t.game.allFilmList = {film(1, kTelevisionSeries, 40, 20.0)};
  // Hours are summed only over as many weeks as there are premiere figures: none gives 0, and two
  // give 7 + 8 = 15. A first figure of 0 makes loyalty 0 rather than a division by zero.
  for (const auto& views : {std::vector<double>{}, std::vector<double>{0.0, 50.0}}) {
    Ratings ratings;
    ratings.filmId = 1;
    ratings.premiereViews = views;
    ratings.hoursWatched = {7, 8, 9};
    t.game.allRatings = {ratings};
    const auto detail = syndicationDetail(t.game, 1);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->rest,
              views.empty() ? "\n0 Hours Viewed |  0.00% Loyalty" : "\n15 Hours Viewed |  0.00% Loyalty");
  }
}

TEST_F(SyndicationListTest, PayoutsOfAnOwnedTitleCountTheRightKind) {
  struct Case {
    std::int64_t isPrincipal;
    std::vector<std::int64_t> types;
    std::string rest;
  };
  // A studio title (isPrincipal 2) counts its type-4 payout of 400, and an acting credit counts
  // its type-1 payout of 100. The type-3 payout counts for neither. With no payouts, and no
  // residuals in the earnings row, the rest stays empty.
  for (const Case& c : {Case{2, {4, 3, 1}, "\nBankroll Payouts: $400"},
                        Case{1, {4, 3, 1}, "\nBankroll Payouts: $100"}, Case{2, {}, ""}}) {
    Film owned = film(1, kFeatureFilm, 40, 20.0);
    owned.isPrincipal = c.isPrincipal;
    owned.equityPercentage = 50.0;
    t.game.allFilmList = {owned};
    t.game.allWeeklyEarnings = {WeeklyEarnings{}};
    t.game.allWeeklyEarnings[0].filmId = 1;
    t.game.allEquityPayouts.clear();
    for (std::int64_t type : c.types) {
      EquityPayout p;
      p.filmId = 1;
      p.typeOfPayment = type;
      p.payOut = type * 100.0;
      t.game.allEquityPayouts.push_back(p);
    }
    const auto detail = syndicationDetail(t.game, 1);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->rest, c.rest);
  }
}

TEST_F(SyndicationListTest, HistoryOfTheRunningDealAndThoseThatEnded) {
  t.game.allFilmList = {film(1, kFeatureFilm, 40, 20.0)};
  Syndication deal = running(offers(1, {"Tulu", "Metflix"}, {5'000'000, 20}, {5, 2}), 0);
  deal.weeksRemaining = 200;
  deal.networkNameSigned = {"HPO Max"};
  deal.networkOfferSigned = {1'500'000};
  deal.networkYearSigned = {2};
  t.game.allSyndication = {deal};
  const auto detail = syndicationDetail(t.game, 1);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->historyTitle, "HISTORY");
  // The running deal reads as 5,000,000 over 5 years with 200 weeks left, followed by the one
  // ended deal. The accepted offer also stays in the offer list as "$5M/5".
  EXPECT_EQ(detail->history,
            "Tulu paid $5M to acquire the rights to \"Title 1\" for 5 year  (200 weeks left).\n"
            "\nExclusive rights ended for HPO Max after 2 year and $1.5M.");
  ASSERT_EQ(detail->offers.size(), 2u);  // the accepted offer is listed too
  EXPECT_EQ(detail->offers[0].terms, "$5M/5");
  EXPECT_EQ(detail->offers[0].image, "tulu.png");

  // With only an open offer there is no deal to report, so no history is produced.
  t.game.allSyndication = {offers(1, {"Tulu"}, {20}, {2})};
  const auto open = syndicationDetail(t.game, 1);
  EXPECT_FALSE(open->historyTitle);  // the screen's own texts stay
  EXPECT_FALSE(open->history);
  EXPECT_EQ(open->offers.size(), 1u);
}

}  // namespace
}  // namespace lumora::testing
