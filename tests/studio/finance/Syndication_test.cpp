/*
 * Tests runSyndicationWeek, the weekly pass that opens and extends network bidding for titles old
 * enough, closes bidding and pays the owners, and pays residuals and lifts viewing while a deal
 * runs. Random values are scripted in the order they are used, so each test fixes which draws a
 * title takes. These are a real against popularity, ints for the network and the years, a real
 * factor for later offers, and an int for the winner. The pending counts show that no extra draws
 * were taken. The helpers add feature film 7 with box office, series 9 with premiere views, a
 * bidding record for film 7 and a running two-year deal for series 9.
 */
#include "studio/finance/Syndication.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "career/database/DatabaseWeek.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class SyndicationTest : public SummaryTest {
 protected:
  // Week 39 is "now"; release ages and first-offer weeks are measured from it.
  static constexpr std::int64_t kNow = 39;

  void SetUp() override {
    SummaryTest::SetUp();
    state.weekNumberForTracking = kNow;
    state.yearNumber = 2026;
  }

  // A feature film released 29 weeks ago, worth 340,000 to a network at popularity 80:
  // 0.8 x (14 / 20 + (3M / 1M - 1) x 0.5) x 1M x 0.25.
  Film& addFeature() {
    Film film;
    film.filmId = 7;
    film.title = "Night Run";
    film.typeOfFilm = 0;
    film.isPrincipal = 1;
    film.weekReleased = kNow - 29;
    film.yearReleased = 2025;
    film.currentPopularity = 80.0;
    film.budget = 1'000'000.0;
    film.imbdRating = 7.0;
    film.imbdMetascore = 70;
    // payment, residualRate and sourceId are copied onto the record that a first offer opens.
    film.payment = 20'000.0;
    film.residualRate = 0.05;
    film.sourceId = 3;
    game.allFilmList.push_back(film);
    BoxOffice row;
    row.filmId = 7;
    row.totalGross = 3'000'000.0;
    game.allBoxOfficeList.push_back(row);
    return game.allFilmList.back();
  }

  // Adds series 9, released 40 weeks ago with a 2,000,000 budget. Its offer depends on the
  // premiere views passed in: an empty list, or one whose first week is 0, gives no offer.
  Film& addSeries(std::vector<double> premiereViews) {
    Film film;
    film.filmId = 9;
    film.title = "Harbor Lights";
    film.typeOfFilm = 1;
    film.weekReleased = kNow - 40;
    film.currentPopularity = 60.0;
    film.budget = 2'000'000.0;
    game.allFilmList.push_back(film);
    Ratings ratings;
    ratings.filmId = 9;
    ratings.premiereViews = std::move(premiereViews);
    game.allRatings.push_back(ratings);
    return game.allFilmList.back();
  }

  // Adds an open bidding record for film 7 whose first offer came in the week firstOffer. The
  // names, offers, years and images are parallel per-network lists.
  Syndication& addBidding(std::int64_t firstOffer, std::vector<std::string> names,
                          std::vector<std::int64_t> offers, std::vector<std::int64_t> years) {
    Syndication record;
    record.filmId = 7;
    record.filmName = "Night Run";
    record.filmType = 0;
    record.filmReleased = kNow - 40;
    record.networkImages = std::vector<std::string>(names.size(), "x.png");
    record.networkNames = std::move(names);
    record.networkOffers = std::move(offers);
    record.networkYears = std::move(years);
    record.networkIndexWon = -1;
    record.weekOfFirstOffer = firstOffer;
    game.allSyndication.push_back(record);
    return game.allSyndication.back();
  }

  // Adds an accepted two-year deal of 2,000,000 for series 9 at index 0, started in weekStarted
  // and first offered four weeks before. Its payment and rate give a residual base of 20,000 ×
  // 0.05 = 1,000.
  Syndication& addRunningDeal(std::int64_t weeksRemaining, std::int64_t weekStarted) {
    Syndication record;
    record.filmId = 9;
    record.filmName = "Harbor Lights";
    record.filmType = 1;
    record.filmReleased = kNow - 10;
    record.networkNames = {"Tulu"};
    record.networkOffers = {2'000'000};
    record.networkYears = {2};
    record.networkImages = {"tulu.png"};
    record.didAcceptOffer = true;
    record.networkIndexWon = 0;
    record.weekOfFirstOffer = weekStarted - 4;
    record.weekStarted = weekStarted;
    record.weeksRemaining = weeksRemaining;
    record.payment = 20'000.0;
    record.residualRate = 0.05;
    game.allSyndication.push_back(record);
    return game.allSyndication.back();
  }
};

TEST_F(SyndicationTest, TheFirstOfferOpensTheTitlesBidding) {
  addFeature();
  random.reals({50.0});  // popularity 80 beats the draw
  random.ints({1, 1});   // HPO Max; 2 + 1 years
  runSyndicationWeek(game);

  ASSERT_EQ(game.allSyndication.size(), 1u);
  const Syndication& record = game.allSyndication[0];
  EXPECT_EQ(record.filmId, 7);
  EXPECT_EQ(record.filmName, "Night Run");
  // The record keeps the film's own release week and opens with this week as its first offer.
  EXPECT_EQ(record.filmReleased, kNow - 29);
  EXPECT_THAT(record.networkNames, ElementsAre("HPO Max"));
  EXPECT_THAT(record.networkOffers, ElementsAre(340'000));
  EXPECT_THAT(record.networkYears, ElementsAre(3));
  EXPECT_THAT(record.networkImages, ElementsAre("hpomax.png"));
  EXPECT_FALSE(record.didAcceptOffer);
  EXPECT_EQ(record.networkIndexWon, -1);
  EXPECT_EQ(record.weekOfFirstOffer, kNow);
  EXPECT_DOUBLE_EQ(record.payment, 20'000.0);
  EXPECT_DOUBLE_EQ(record.residualRate, 0.05);
  EXPECT_EQ(record.sourceId, 3);
  // Opening a record saves the syndication list.
  EXPECT_TRUE(t.store->hasKey("saveAllSyndication"));
}

TEST_F(SyndicationTest, EachFilmsOfferCountsItsOwnBoxOfficeAmongOtherFilmsRows) {
  addFeature();
  Film second = game.allFilmList.back();
  second.filmId = 8;
  second.title = "Day Walk";
  game.allFilmList.push_back(second);
  // Film 7's 3M split around film 8's 2M: (2M / 1M - 1) x 0.5 growth for film 8.
  game.allBoxOfficeList[0].totalGross = 1'000'000.0;
  for (const auto& [filmId, gross] :
       std::vector<std::pair<std::int64_t, double>>{{8, 500'000.0}, {7, 2'000'000.0}, {8, 1'500'000.0}}) {
    BoxOffice row;
    row.filmId = filmId;
    row.totalGross = gross;
    game.allBoxOfficeList.push_back(row);
  }
  random.reals({50.0, 50.0});
  random.ints({1, 1, 0, 0});
  // Film 7's rows, 1M + 2M, still total 3M and give the same 340,000; film 8's rows, 0.5M + 1.5M,
  // total 2M.
  runSyndicationWeek(game);

  ASSERT_EQ(game.allSyndication.size(), 2u);
  EXPECT_EQ(game.allSyndication[0].filmId, 7);
  EXPECT_THAT(game.allSyndication[0].networkOffers, ElementsAre(340'000));
  EXPECT_EQ(game.allSyndication[1].filmId, 8);
  EXPECT_THAT(game.allSyndication[1].networkOffers, ElementsAre(240'000));  // 0.8 x 1.2 x 250K
}

TEST_F(SyndicationTest, OffersStartInThe29thWeekAfterRelease) {
  addFeature().weekReleased = kNow - 28;
  random.reals({50.0});
  runSyndicationWeek(game);
  EXPECT_TRUE(game.allSyndication.empty());
  // The unused scripted real shows that the 28-week-old film took no draw.
  EXPECT_EQ(random.pendingReals(), 1u) << "no popularity draw before the 29th week";
}

// Every title old enough takes its draw against its popularity each week, in list order, even
// one that cannot win it: a long career's faded titles are not read, but the draws after them
// stay those of a pass over every title, as titles age, fade, come out and are lifted again.
TEST_F(SyndicationTest, EveryOldTitleTakesItsDrawInListOrderWeekAfterWeek) {
  struct Title {
    std::int64_t type;
    std::int64_t released;
    double popularity;
  };
  const Title titles[] = {
      {kFeatureFilm, kNow - 100, 0.0},       // 1: faded to nothing
      {kCommercial, kNow - 100, 50.0},       // 2: never offered
      {kTelevisionSeries, kNow - 80, 5.0},   // 3: nearly faded, cannot win
      {kFeatureFilm, kNow - 10, 80.0},       // 4: too young in the first week
      {kFeatureFilm, kNow + 5, 60.0},        // 5: to come in the first week
      {kTelevisionSeries, kNow - 60, 70.0},  // 6: a series with ratings
      {kTelevisionSeries, kNow - 60, 70.0},  // 7: a series without: no offer
      {kTelevisionSeries, kNow - 200, 0.0},  // 8: faded to nothing, lifted by a deal
      {kFeatureFilm, kNow - 40, 40.0},       // 9: popular, then faded
      {kFeatureFilm, kNow - 50, 0.0},        // 10: faded to nothing
  };
  for (std::size_t i = 0; i < std::size(titles); ++i) {
    Film film;
    film.filmId = static_cast<std::int64_t>(i) + 1;
    film.title = "Title " + std::to_string(film.filmId);
    film.typeOfFilm = titles[i].type;
    film.weekReleased = titles[i].released;
    film.yearReleased = 2025;
    film.currentPopularity = titles[i].popularity;
    film.budget = 1'000'000.0;
    film.imbdRating = 7.0;
    film.imbdMetascore = 70;
    game.allFilmList.push_back(film);
    BoxOffice row;
    row.filmId = film.filmId;
    row.totalGross = 3'000'000.0;
    game.allBoxOfficeList.push_back(row);
  }
  Ratings ratings;
  ratings.filmId = 6;
  ratings.premiereViews = {100.0, 150.0};
  game.allRatings.push_back(ratings);
  // Lists the film ids of the records in order, showing which titles opened bidding and when.
  auto offeredTitles = [&] {
    std::vector<std::int64_t> ids;
    for (const Syndication& record : game.allSyndication) ids.push_back(record.filmId);
    return ids;
  };

  // Titles 1, 3 and 6 to 10 draw; 6, 7 and 9 win (7 draws a network, then has no value).
  random.reals({95.0, 95.0, 20.0, 20.0, 95.0, 30.0, 95.0});
  // The ints go to title 6's network and years, title 7's network, then title 9's network and
  // years; title 9 wins with a draw of 30 under its popularity of 40.
  random.ints({2, 0, 3, 4, 1});
  runSyndicationWeek(game);
  EXPECT_THAT(offeredTitles(), ElementsAre(6, 9));
  EXPECT_THAT(game.allSyndication[1].networkYears, ElementsAre(2));
  EXPECT_EQ(random.pendingReals(), 0u);
  EXPECT_EQ(random.pendingInts(), 0u);

  // Forty weeks on, titles 4 and 5 draw too, 9 has faded and title 8 has two offers to close on.
  state.weekNumberForTracking = kNow + 40;
  // allFilmList[8] is title 9; setting it to 0 makes it fade.
  game.allFilmList[8].currentPopularity = 0.0;
  Syndication bidding;
  bidding.filmId = 8;
  bidding.filmName = "Title 8";
  bidding.filmType = kTelevisionSeries;
  bidding.filmReleased = kNow - 200;
  bidding.networkNames = {"Tulu", "HPO Max"};
  bidding.networkOffers = {1'000, 2'000};
  bidding.networkYears = {1, 2};
  bidding.networkImages = {"tulu.png", "hpomax.png"};
  bidding.networkIndexWon = -1;
  // This bidding opened forty weeks back and has two offers, so this week's pass closes it.
  bidding.weekOfFirstOffer = kNow;
  game.allSyndication.push_back(bidding);
  // Nine draws are taken: titles 1 and 3 to 10. Title 4 at 80 wins on its 20. The single-offer
  // biddings of titles 6 and 9 stay open.
  random.reals({95.0, 95.0, 20.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0});
  random.ints({5, 1, 1});  // title 4's network and years; the second network wins title 8
  runSyndicationWeek(game);
  EXPECT_THAT(offeredTitles(), ElementsAre(6, 9, 8, 4));
  EXPECT_THAT(game.allSyndication[3].networkYears, ElementsAre(3));
  EXPECT_TRUE(game.allSyndication[2].didAcceptOffer);
  // Title 8 stood at popularity 0; its deal raises it to 1.
  EXPECT_DOUBLE_EQ(game.allFilmList[7].currentPopularity, 1.0) << "a year old, lifted by one";
  EXPECT_EQ(random.pendingReals(), 0u);
  EXPECT_EQ(random.pendingInts(), 0u);

  // The lifted title draws again, and cannot win.
  state.weekNumberForTracking += 1;
  // Title 8, now at 1, draws with the other eight, but 95 beats every popularity.
  random.reals({95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0});
  runSyndicationWeek(game);
  EXPECT_EQ(game.allSyndication.size(), 4u);
  EXPECT_EQ(random.pendingReals(), 0u);
  EXPECT_EQ(random.pendingInts(), 0u);
}

TEST_F(SyndicationTest, ATitleAtPopularityTenNeverGetsAnOffer) {
  addFeature().currentPopularity = 10.0;
  // A draw equal to the popularity does not win.
  random.reals({10.0});
  random.ints({1, 1});
  runSyndicationWeek(game);
  EXPECT_TRUE(game.allSyndication.empty());
}

TEST_F(SyndicationTest, LaterOffersComeWithARandomFactorAndOnePerNetwork) {
  addFeature();
  addBidding(kNow - 1, {"HPO Max"}, {340'000}, {3});
  // The second real scales the base worth, 340,000 × 1.25 = 425,000; the years are 2 plus the int.
  random.reals({50.0, 1.25});
  random.ints({0, 2});  // Metflix; 2 + 2 years
  runSyndicationWeek(game);
  EXPECT_THAT(game.allSyndication[0].networkNames, ElementsAre("HPO Max", "Metflix"));
  EXPECT_THAT(game.allSyndication[0].networkOffers, ElementsAre(340'000, 425'000));
  EXPECT_THAT(game.allSyndication[0].networkYears, ElementsAre(3, 4));
  EXPECT_EQ(game.allSyndication[0].weekOfFirstOffer, kNow - 1);

  // HPO Max has already bid, so its second draw adds nothing, and the bidding keeps its
  // first-offer week.
  random.reals({50.0, 1.0});
  random.ints({1, 0});  // HPO Max again: nothing added
  runSyndicationWeek(game);
  EXPECT_EQ(game.allSyndication[0].networkNames.size(), 2u);
}

// A title listed twice (a damaged save's copy) finds the record its first listing opened this
// week, as a scan of the deals from the front would.
TEST_F(SyndicationTest, ATitleListedTwiceJoinsTheBiddingItOpenedThisWeek) {
  const Film film = addFeature();
  game.allFilmList.push_back(film);
  // The second listing draws 50 again, then a factor of 1.0, so its offer repeats 340,000.
  random.reals({50.0, 50.0, 1.0});
  random.ints({1, 1, 0, 1});  // HPO Max for 3 years; then Metflix for 3 years
  runSyndicationWeek(game);
  ASSERT_EQ(game.allSyndication.size(), 1u);
  EXPECT_THAT(game.allSyndication[0].networkNames, ElementsAre("HPO Max", "Metflix"));
  EXPECT_THAT(game.allSyndication[0].networkOffers, ElementsAre(340'000, 340'000));
  EXPECT_THAT(game.allSyndication[0].networkYears, ElementsAre(3, 3));
}

TEST_F(SyndicationTest, AnOfferAboveABillionBecomesWholeMillions) {
  Film& film = addFeature();
  // Worth is 1.0 × (0.7 + (10B / 1B − 1) × 0.5) × 1B × 0.25 = 1.3 billion. Above a billion an
  // extra int is drawn, and the offer comes out in whole millions.
  film.currentPopularity = 100.0;
  film.budget = 1'000'000'000.0;
  game.allBoxOfficeList[0].totalGross = 10'000'000'000.0;  // worth 1.3 billion
  random.reals({50.0});
  random.ints({3, 200, 0});  // Tulu; 700 million; 3 years
  runSyndicationWeek(game);
  ASSERT_EQ(game.allSyndication.size(), 1u);
  EXPECT_THAT(game.allSyndication[0].networkOffers, ElementsAre(700'000'000));
  EXPECT_THAT(game.allSyndication[0].networkNames, ElementsAre("Tulu"));
}

TEST_F(SyndicationTest, AFilmWorthNothingGetsNoRecordButASeriesDoes) {
  Film& film = addFeature();
  film.imbdRating = 0.0;
  film.imbdMetascore = 0;
  // With a gross half the budget the film's growth term is (0.5 − 1) × 0.5 = −0.25, and its worth
  // comes to nothing. The series at budget 0 is worth 0 yet still gets a record.
  game.allBoxOfficeList[0].totalGross = 500'000.0;
  addSeries({1'000.0, 1'000.0}).budget = 0.0;
  random.reals({50.0, 50.0});
  random.ints({0, 0, 1});
  runSyndicationWeek(game);
  ASSERT_EQ(game.allSyndication.size(), 1u);
  EXPECT_EQ(game.allSyndication[0].filmId, 9);
  EXPECT_THAT(game.allSyndication[0].networkOffers, ElementsAre(0));
}

TEST_F(SyndicationTest, ATitleWithoutTheFiguresAnOfferNeedsIsSkipped) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases{
      {"film with a budget of 0", [this] { addFeature().budget = 0.0; }},
      {"film without box office",
       [this] {
         addFeature();
         game.allBoxOfficeList.clear();
       }},
      {"series whose first week had no viewers",
       [this] {
         addSeries({0.0, 5'000.0});
       }},
      {"series with no viewing figures", [this] { addSeries({}); }},
  };
  // Each case starts from empty lists. A film with a budget of 0 is skipped outright, unlike the
  // series with a budget of 0 above.
  for (const Case& c : cases) {
    game.allFilmList.clear();
    game.allBoxOfficeList.clear();
    game.allRatings.clear();
    game.allSyndication.clear();
    c.arrange();
    random.reals({50.0});
    random.ints({0, 0});
    runSyndicationWeek(game);
    EXPECT_TRUE(game.allSyndication.empty()) << c.what;
  }
}

TEST_F(SyndicationTest, ASeriesOfferFollowsItsViewersAndPopularity) {
  Film& series = addSeries({1'000'000.0, 800'000.0});
  series.imbdRating = 8.0;
  series.imbdMetascore = 60;
  random.reals({50.0});
  // Int 6 picks YouView Premium. The 0.8 is the second premiere week's 800,000 over the first's
  // 1,000,000, so the offer is 0.6 × 0.87 × 2M = 1,044,000.
  random.ints({6, 1});
  runSyndicationWeek(game);
  // 0.6 x ((0.8 + 14 / 200) x 2M)
  ASSERT_EQ(game.allSyndication.size(), 1u);
  EXPECT_THAT(game.allSyndication[0].networkOffers, ElementsAre(1'044'000));
  EXPECT_THAT(game.allSyndication[0].networkNames, ElementsAre("YouView Premium"));
  EXPECT_THAT(game.allSyndication[0].networkYears, ElementsAre(2));
}

TEST_F(SyndicationTest, ContractYearsByPopularityWithGapsInTheBandBelow) {
  struct Case {
    double popularity;
    std::int64_t draw;
    std::int64_t years;
  };
  // Each case reads one scripted int. Popularity 100 with a draw of 4 reaches 7 years, while 301,
  // past 100, falls back to 1.
  for (const Case& c :
       {Case{10.0, 4, 1}, Case{25.5, 4, 1}, Case{30.0, 1, 2}, Case{50.5, 1, 2}, Case{65.5, 2, 3},
        Case{80.5, 2, 4}, Case{95.5, 2, 5}, Case{100.0, 4, 7}, Case{301.0, 4, 1}}) {
    // A local scripted source gives syndicationYears only this case's int.
    ScriptedRandom r;
    r.ints({c.draw});
    EXPECT_EQ(syndicationYears(c.popularity, r), c.years) << c.popularity;
  }
}

TEST_F(SyndicationTest, BiddingClosesFourWeeksAfterTheFirstOfferAndPaysTheShares) {
  Film& film = addFeature();
  film.currentPopularity = 80.0;
  film.equityPercentage = 10.0;
  film.royaltyRate = 5.0;
  state.managerCommission = 0.1;
  state.agentCommission = 0.1;
  Manager manager;
  manager.id = 55;
  manager.isSigned = 1;
  game.allManagers.push_back(manager);
  TalentAgent agent;
  agent.id = 66;
  agent.isSigned = 1;
  game.allTalentAgents.push_back(agent);
  addBidding(kNow - 4, {"HPO Max", "Tulu"}, {1'000'000, 2'000'000}, {3, 2});

  random.reals({90.0});  // no new offer this week
  random.ints({1});      // Tulu wins
  runSyndicationWeek(game);

  const Syndication& record = game.allSyndication[0];
  EXPECT_TRUE(record.didAcceptOffer);
  EXPECT_EQ(record.networkIndexWon, 1);
  EXPECT_EQ(record.weekStarted, kNow);
  // 2 years × 52 = 104 weeks. Signing lifts popularity by 1, from 80 to 81, and keeps 80 as last
  // week's.
  EXPECT_EQ(record.weeksRemaining, 104);
  EXPECT_EQ(record.totalEarnings, 2'000'000);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 81.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].lastWeekPopularity, 80.0);

  ASSERT_EQ(game.allEquityPayouts.size(), 1u);
  const EquityPayout& equity = game.allEquityPayouts[0];
  // Equity of 10% of 2,000,000 is 200,000. The signed manager's 10%, 20,000, leaves 180,000, and
  // the payout's source is the manager's id.
  EXPECT_EQ(equity.id, 107);
  EXPECT_EQ(equity.weekNumberForTracking, kNow);
  EXPECT_DOUBLE_EQ(equity.payOut, 180'000.0);
  EXPECT_DOUBLE_EQ(equity.managerEarnings, 20'000.0);
  EXPECT_EQ(equity.typeOfPayment, 1);
  EXPECT_EQ(equity.sourceId, 55);

  ASSERT_EQ(game.allRoyaltyPayouts.size(), 1u);
  const RoyaltyPayout& royalty = game.allRoyaltyPayouts[0];
  // The 5% royalty on 2,000,000 is 100,000; the signed agent's 10% leaves 90,000.
  EXPECT_DOUBLE_EQ(royalty.payout, 90'000.0);
  EXPECT_DOUBLE_EQ(royalty.agentEarnings, 10'000.0);
  EXPECT_DOUBLE_EQ(royalty.totalDealGross, 2'000'000.0);
  EXPECT_EQ(royalty.syndicationYears, 2);
  EXPECT_EQ(royalty.syndicationName, "Tulu");
  EXPECT_EQ(royalty.sourceId, 66);

  // The feed lists the royalty, then the payout, then the deal.
  EXPECT_THAT(state.myActivityFeed,
              ElementsAre("You received a royalty of $90K for Night Run's syndication.",
                          "You received a $180K payout for your investment in Night Run",
                          "Tulu paid $2M to acquire the rights to Night Run for 2 year(s)"));
  EXPECT_TRUE(t.store->hasKey("saveAllEquityPayouts"));
  EXPECT_TRUE(t.store->hasKey("saveAllRoyaltyPayouts"));
}

// The week passes over the deals under way only: a title that waited weeks on one offer is
// under way again once a second comes, and its bidding closes that week.
TEST_F(SyndicationTest, ASecondOfferToATitleWaitingLongClosesItsBiddingThatWeek) {
  addFeature();
  addBidding(kNow - 30, {"HPO Max"}, {1'000'000}, {3});
  random.reals({90.0});  // no offer this week
  runSyndicationWeek(game);
  EXPECT_FALSE(game.allSyndication[0].didAcceptOffer);

  state.weekNumberForTracking += 1;
  random.reals({50.0, 1.0});
  // The new offer makes two, so bidding that opened 30 weeks ago closes at once. Metflix's 4 years
  // give 4 × 52 = 208 weeks.
  random.ints({0, 2, 1});  // Metflix for 2 + 2 years; Metflix wins
  runSyndicationWeek(game);
  const Syndication& record = game.allSyndication[0];
  EXPECT_TRUE(record.didAcceptOffer);
  EXPECT_EQ(record.networkIndexWon, 1);
  EXPECT_EQ(record.weeksRemaining, 4 * 52);
}

// A title whose popularity drifted to nothing drifts no more, until a deal signed lifts it.
TEST_F(SyndicationTest, ATitleLiftedFromNothingByADealDriftsAgain) {
  Film& film = addFeature();
  film.currentPopularity = 0.0;
  film.lastWeekPopularity = 0.0;
  addBidding(kNow - 4, {"HPO Max", "Tulu"}, {1'000'000, 2'000'000}, {3, 2});
  // At popularity 0, drift leaves the title where it is.
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 0.0);

  state.weekNumberForTracking += 1;
  random.reals({90.0});  // no new offer
  random.ints({1});      // Tulu wins: the title, a year old, is lifted to 1
  runSyndicationWeek(game);
  random.flips({true});
  random.reals({1.0});  // below its rating of 7: up by 3
  driftFilmPopularity(game);
  // The lift to 1 plus 3 gives 4, and 1 becomes last week's value.
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 4.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].lastWeekPopularity, 1.0);
}

TEST_F(SyndicationTest, AnOwnStudioTitlePaysTheProducersShare) {
  Film& film = addFeature();
  film.isPrincipal = 2;
  film.equityPercentage = 10.0;
  state.managerCommission = 0.1;
  addBidding(kNow - 6, {"HPO Max", "Tulu"}, {1'000'000, 2'000'000}, {3, 2});
  random.reals({90.0});
  random.ints({1});
  runSyndicationWeek(game);
  ASSERT_EQ(game.allEquityPayouts.size(), 1u);
  // A studio title's payout is the full 10% of 2,000,000, with no manager commission taken, typed
  // 4 and with no source (−1).
  EXPECT_DOUBLE_EQ(game.allEquityPayouts[0].payOut, 200'000.0);
  EXPECT_EQ(game.allEquityPayouts[0].typeOfPayment, 4);
  EXPECT_EQ(game.allEquityPayouts[0].sourceId, -1);
  EXPECT_EQ(state.myActivityFeed.front(),
            "You received $200K in syndication earnings for directing and producing Night Run");
}

TEST_F(SyndicationTest, ASingleOfferIsNeverSigned) {
  addBidding(kNow - 30, {"HPO Max"}, {1'000'000}, {3});
  // No film is listed, so no draw is taken, and the lone 30-week-old offer neither closes nor
  // writes to the feed.
  runSyndicationWeek(game);
  EXPECT_FALSE(game.allSyndication[0].didAcceptOffer);
  EXPECT_TRUE(state.myActivityFeed.empty());
}

TEST_F(SyndicationTest, ResidualChecksOfARunningDeal) {
  struct Case {
    const char* what;
    std::int64_t isSAG;
    double duesPaid;
    std::int64_t sourceId;
    std::int64_t weeksSinceRelease;
    double residuals;
    double duesAdded;
  };
  // The base check is 1,000. A member pays 3% dues, 30, and keeps 970, unless the dues already
  // paid reach 750,000. With sourceId 3 a further 10%, 100, goes to the agent, leaving 870. The
  // case two years after release reads 810.
  const std::vector<Case> cases{
      {"member", 1, 0.0, 0, 10, 970.0, 30.0},
      {"non-member pays no dues", 0, 0.0, 0, 10, 1000.0, 0.0},
      {"member past the dues cap", 1, 750'000.0, 0, 10, 1000.0, 0.0},
      {"member booked by the agent", 1, 0.0, 3, 10, 870.0, 30.0},
      {"two full years after release", 0, 0.0, 0, 104, 810.0, 0.0},
  };
  for (const Case& c : cases) {
    game.allSyndication.clear();
    game.allWeeklyEarnings.clear();
    state.isSAG = c.isSAG;
    state.workDuesPaidSAG = c.duesPaid;
    state.agentCommission = 0.1;
    // The deal started 56 weeks ago with 48 weeks left; only its release week changes from case to
    // case.
    Syndication& deal = addRunningDeal(48, kNow - 56);
    deal.sourceId = c.sourceId;
    deal.filmReleased = kNow - c.weeksSinceRelease;
    // The deal replaced the last case's: saved, as a rule saves what it changes.
    game.save(game.allSyndication);
    runSyndicationWeek(game);
    ASSERT_EQ(game.allWeeklyEarnings.size(), 1u) << c.what;
    const WeeklyEarnings& row = game.allWeeklyEarnings[0];
    EXPECT_NEAR(row.residualsEarned, c.residuals, 1e-9) << c.what;
    EXPECT_NEAR(state.workDuesPaidSAG - c.duesPaid, c.duesAdded, 1e-9) << c.what;
    EXPECT_EQ(row.filmTitle, "Harbor Lights") << c.what;
    EXPECT_EQ(row.weekNumberForTracking, kNow) << c.what;
    // Each pass counts a running deal down by one week, from 48 to 47.
    EXPECT_EQ(game.allSyndication[0].weeksRemaining, 47) << c.what;
  }
}

TEST_F(SyndicationTest, AOneYearDealPaysFourChecksAndThenEnds) {
  addRunningDeal(52, kNow - 1);
  game.allSyndication[0].networkYears = {1};
  // 53 passes carry the deal from 52 weeks left through its end.
  for (int week = 0; week < 53; ++week) {
    runSyndicationWeek(game);
    state.weekNumberForTracking += 1;
  }
  // The deal pays four checks over those weeks, then resets to no deal. It clears its open offers
  // and moves Tulu's terms into the signed lists.
  EXPECT_EQ(game.allWeeklyEarnings.size(), 4u);
  const Syndication& record = game.allSyndication[0];
  EXPECT_FALSE(record.didAcceptOffer);
  EXPECT_EQ(record.networkIndexWon, -1);
  EXPECT_EQ(record.weekStarted, 0);
  EXPECT_EQ(record.weeksRemaining, 0);
  EXPECT_TRUE(record.networkNames.empty());
  EXPECT_TRUE(record.networkOffers.empty());
  EXPECT_THAT(record.networkNameSigned, ElementsAre("Tulu"));
  EXPECT_THAT(record.networkOfferSigned, ElementsAre(2'000'000));
  EXPECT_THAT(record.networkYearSigned, ElementsAre(1));
}

TEST_F(SyndicationTest, ARunningDealLiftsTheSeriesViewing) {
  addRunningDeal(94, kNow - 10).residualRate = 0.0;
  Ratings ratings;
  ratings.filmId = 9;
  ratings.hoursWatched = {1'000'000};
  ratings.weeksTracked = {kNow - 11};
  game.allRatings.push_back(ratings);
  // The boost appends the week after the last tracked one. 94 of 104 weeks left gives about 0.6038
  // × 1,000,000, kept as 603,846, and the ratings are saved.
  runSyndicationWeek(game);
  // (94 / 104 - 0.3) x 1,000,000, in real numbers
  EXPECT_THAT(game.allRatings[0].hoursWatched, ElementsAre(1'000'000, 603'846));
  EXPECT_THAT(game.allRatings[0].weeksTracked, ElementsAre(kNow - 11, kNow - 1));
  EXPECT_TRUE(t.store->hasKey("saveAllRatings"));
}

TEST_F(SyndicationTest, TheViewingBoostNeedsAHundredThousandHours) {
  addRunningDeal(94, kNow - 10).residualRate = 0.0;
  Ratings ratings;
  ratings.filmId = 9;
  ratings.hoursWatched = {99'999};
  game.allRatings.push_back(ratings);
  runSyndicationWeek(game);
  // 99,999 hours is under the 100,000 floor: nothing is appended and nothing is saved.
  EXPECT_THAT(game.allRatings[0].hoursWatched, ElementsAre(99'999));
  EXPECT_FALSE(t.store->hasKey("saveAllRatings"));
}

// A damaged save's weeks at the far end of the range read as the longest span, instead of a
// subtraction past it: the title is old enough for offers, its bidding long closed, its residual
// rate worn away and its deal far too long to lift the viewing.
TEST_F(SyndicationTest, DamagedWeeksReadAsTheLongestSpan) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // The film's release, the bidding's first offer and the deal's release all sit at the int64
  // minimum.
  addFeature().weekReleased = kMin;
  addBidding(kMin, {"HPO Max", "Tulu"}, {1'000'000, 2'000'000}, {3, 2});
  Syndication& deal = addRunningDeal(48, kMin + 4);  // its first offer four weeks before
  deal.filmReleased = kMin;
  Ratings ratings;
  ratings.filmId = 9;
  ratings.hoursWatched = {1'000'000};
  game.allRatings.push_back(ratings);
  random.reals({90.0});  // no new offer this week
  random.ints({1});      // Tulu wins
  runSyndicationWeek(game);
  // The bidding still closes for Tulu, and the running deal still counts down from 48 to 47.
  EXPECT_TRUE(game.allSyndication[0].didAcceptOffer);
  EXPECT_EQ(game.allSyndication[1].weeksRemaining, 47);
  EXPECT_THAT(game.allRatings[0].hoursWatched, ElementsAre(1'000'000));
  for (const WeeklyEarnings& row : game.allWeeklyEarnings) {
    if (row.filmTitle == "Harbor Lights") {
      EXPECT_NEAR(row.residualsEarned, 0.0, 1e-9);
    }
  }
}

TEST_F(SyndicationTest, TheDealsFirstWeekDoublesTheViewingAtMost) {
  addRunningDeal(104, kNow).residualRate = 0.0;
  Ratings ratings;
  ratings.filmId = 9;
  ratings.hoursWatched = {200'000};
  game.allRatings.push_back(ratings);
  random.reals({1.5});
  runSyndicationWeek(game);
  // In the deal's first week a real is drawn, and the appended week is 200,000 × 1.5 = 300,000.
  EXPECT_THAT(game.allRatings[0].hoursWatched, ElementsAre(200'000, 300'000));
}

TEST_F(SyndicationTest, DamagedRatesPayNothingRatherThanStoreNaN) {
  Film& film = addFeature();
  film.royaltyRate = std::numeric_limits<double>::infinity();
  film.equityPercentage = std::numeric_limits<double>::infinity();
  state.agentCommission = 0.1;
  state.managerCommission = 0.1;
  addBidding(kNow - 4, {"HPO Max", "Tulu"}, {1'000'000, 2'000'000}, {3, 2});
  addRunningDeal(48, kNow - 56).payment = std::numeric_limits<double>::quiet_NaN();
  random.reals({90.0});
  random.ints({1});
  runSyndicationWeek(game);
  // An infinite royalty and equity and a NaN payment write no payout or earnings rows and no dues.
  // The bidding still closes, and the running deal still counts down.
  EXPECT_TRUE(game.allSyndication[0].didAcceptOffer);
  EXPECT_TRUE(game.allRoyaltyPayouts.empty());
  EXPECT_TRUE(game.allEquityPayouts.empty());
  EXPECT_TRUE(game.allWeeklyEarnings.empty());
  EXPECT_DOUBLE_EQ(state.workDuesPaidSAG, 0.0);
  EXPECT_EQ(game.allSyndication[1].weeksRemaining, 47);
}

}  // namespace
}  // namespace lumora::testing
