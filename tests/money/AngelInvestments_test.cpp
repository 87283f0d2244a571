/*
 * Unit tests of the angel investments views: the list of bought stakes with stage, countdown and
 * return on each row, its summary and best investment, and the detail of one film with its payout
 * rows. stake builds a bought audition whose casting and shoot weeks sit 20 and 10 weeks before
 * its release, film builds a released title with a 25% stake, and payout builds one equity
 * payment. Tests combine them in the game's lists and read the views built from them. The fixture
 * sets tracking week 100, the now that every countdown and release check is measured against.
 */
#include "money/AngelInvestments.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"
#include "theme/Theme.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// One number sets all three dates, with casting 20 weeks and the shoot 10 weeks before
// weekReleased; the 12.9% equity shows as 12% in the rows.
Audition stake(std::int64_t filmId, std::int64_t stage, std::int64_t weekReleased,
               double invested = 100'000) {
  Audition a;
  a.filmId = filmId;
  a.title = "Stake " + std::to_string(filmId);
  a.isPrincipal = 1;
  a.didAct = 0;
  a.funnelStage = stage;
  a.weekAudition = weekReleased - 20;
  a.weekToWork = weekReleased - 10;
  a.weekReleased = weekReleased;
  a.equityPercentage = 12.9;
  a.equityDollarsInvested = invested;
  return a;
}

// Passing isPrincipal 2 builds a title that the best-investment test expects to be skipped.
Film film(std::int64_t filmId, double invested, std::int64_t isPrincipal = 1) {
  Film f;
  f.filmId = filmId;
  f.title = "Film " + std::to_string(filmId);
  f.didAct = 0;
  f.isPrincipal = isPrincipal;
  f.equityDollarsInvested = invested;
  f.equityPercentage = 25.0;
  f.yearReleased = 2027;
  f.directorName = "Ada Lane";
  f.budget = 4'000'000;
  return f;
}

// The detail titles typeOfPayment 0 as box office profits and 4 as a syndication deal.
EquityPayout payout(std::int64_t filmId, double amount, std::int64_t type = 0) {
  EquityPayout p;
  p.filmId = filmId;
  p.payOut = amount;
  p.typeOfPayment = type;
  return p;
}

class AngelInvestmentsTest : public ::testing::Test {
 protected:
  AngelInvestmentsTest() {
    setCurrentLocale("en_US");
    t.state().weekNumberForTracking = 100;
  }
  ~AngelInvestmentsTest() override { setCurrentLocale(""); }
  Game& game() { return t.game; }
  TestGame t;
};

TEST_F(AngelInvestmentsTest, EachStageShowsItsTextAndCountdown) {
  // At week 100, casting counts down to weekAudition: release 124 gives audition 104, 4 weeks
  // away, while release 119 gives 99, already past, so the stage text is blank; shooting counts to
  // weekToWork, with 110 giving 100, 0 weeks, and 109 giving 99, shown as Wrapped.
  const struct {
    const char* name;
    Audition stake;
    const char* stage;
    const char* countdown;
    std::optional<Color> color;
    const char* weeks;
  } cases[] = {
      {"planning", stake(1, 0, 130), "Planning", "", std::nullopt, ""},
      {"casting", stake(2, 1, 124), "Casting", "4", palette::yellowUI, "weeks"},
      {"casting week gone", stake(3, 1, 119), "", "", std::nullopt, ""},
      {"shooting", stake(4, 2, 110), "Shooting", "0", palette::greenPaletteUI, "weeks"},
      {"wrapped", stake(5, 2, 109), "Wrapped", "-", palette::pinkPaletteUI, ""},
      {"promoting this week", stake(6, 3, 100), "Promoting", "0", palette::bluePaletteUI, "weeks"},
      {"released with its film", stake(7, 3, 99), "Released", "2027", std::nullopt, ""},
      {"released without a film", stake(8, 3, 98), "Released", "", std::nullopt, ""},
      {"an unknown stage", stake(9, 4, 150), "", "", std::nullopt, ""},
  };
  // Only stake 7 has a film, so of the two released stakes only it shows the film's year 2027 as
  // its countdown.
  game().allFilmList = {film(7, 100'000)};
  for (const auto& c : cases) game().allAuditionList.push_back(c.stake);
  const AngelInvestmentList list = angelInvestmentList(game());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are found by film id, so these checks do not depend on the list order.
    const auto row = std::find_if(list.rows.begin(), list.rows.end(),
                                  [&](const AngelInvestmentRow& r) { return r.filmId == c.stake.filmId; });
    ASSERT_NE(row, list.rows.end());
    EXPECT_EQ(row->stageText, c.stage);
    EXPECT_EQ(row->countdown, c.countdown);
    EXPECT_EQ(row->countdownColor, c.color);
    EXPECT_EQ(row->weeksSubtitle, c.weeks);
  }
}

TEST_F(AngelInvestmentsTest, UpcomingStakesComeFirstThenTheLatestRelease) {
  // The studio title (isPrincipal 2) and the acted role (didAct 1) are left out of both the rows
  // and the $500K total.
  Audition studio = stake(9, 3, 90);
  studio.isPrincipal = 2;
  Audition role = stake(10, 3, 90);
  role.didAct = 1;
  game().allAuditionList = {
      stake(1, 3, 95), stake(2, 3, 130), studio, stake(3, 3, 100), stake(4, 3, 110), role, stake(5, 3, 99)};
  const AngelInvestmentList list = angelInvestmentList(game());
  // Upcoming releases come soonest first, 110 then 130, and released ones newest first: 100, 99,
  // 95.
  std::vector<std::int64_t> order;
  for (const AngelInvestmentRow& row : list.rows) order.push_back(row.filmId);
  // A stake released this week is among the released.
  EXPECT_EQ(order, (std::vector<std::int64_t>{4, 2, 3, 5, 1}));
  EXPECT_EQ(list.summary.plainText(), "You have made 5 investments into films for a total of $500K");
}

TEST_F(AngelInvestmentsTest, ARowShowsItsReturnOrItsRelease) {
  game().allAuditionList = {stake(1, 3, 90), stake(2, 2, 110), stake(3, 3, 95)};
  // Stake 1 sums its two payouts, 1,250.5 + 1,250 = 2,500.5, shown as $2.5K; stake 3's 0.4 is
  // under 1 and gets no return line.
  game().allEquityPayouts = {payout(1, 1'250.5), payout(3, 0.4), payout(1, 1'250)};
  const AngelInvestmentList list = angelInvestmentList(game());
  ASSERT_EQ(list.rows.size(), 3u);
  // Stake 2 is upcoming, so it comes first, due 110 − 100 = 10 weeks on.
  EXPECT_EQ(list.rows[0].subtitle.plainText(), "Invested $100,000 for 12%\nAnticipated release in 10 weeks");
  EXPECT_EQ(list.rows[1].subtitle.plainText(), "Invested $100,000 for 12%\n");  // under 1 returned
  EXPECT_EQ(list.rows[2].subtitle.plainText(), "Invested $100,000 for 12%\nReturn: $2.5K");
}

TEST_F(AngelInvestmentsTest, TheBestInvestmentIsTheLargestProfitOfAPaidStake) {
  game().allFilmList = {film(1, 1'000'000), film(2, 100'000), film(3, 0), film(4, 1'000, 2), film(5, 50'000)};
  game().allEquityPayouts = {payout(1, 1'500'000), payout(2, 700'000), payout(3, 9'000'000),
                             payout(4, 9'000'000), payout(5, 10'000)};
  // Film 1 pays more in total, film 2 profits more; a title without money in and a studio title
  // are no investment; a loss is never the best.
  const auto best = bestAngelInvestment(game());
  // Film 2 wins with 700,000 − 100,000 = 600,000 over film 1's 1,500,000 − 1,000,000 = 500,000.
  ASSERT_TRUE(best);
  EXPECT_EQ(best->title, "Film 2");
  EXPECT_DOUBLE_EQ(best->profit(), 600'000);
  game().allAuditionList = {stake(1, 3, 50, 1'000'000)};
  // The summary adds the best stake's profit over its money in: 600,000 / 100,000 = +600%.
  EXPECT_EQ(
      angelInvestmentList(game()).summary.plainText(),
      "You have made 1 investments into films for a total of $1M\nYour best investment returned  (+600%) "
      "+$600,000 (Film 2)");

  // With film 1 now one dollar short of its stake and film 5 still at a loss, no film has a
  // profit, so there is no best.
  game().allEquityPayouts = {payout(1, 999'999), payout(5, 10'000)};
  EXPECT_FALSE(bestAngelInvestment(game()));
}

TEST_F(AngelInvestmentsTest, TheDetailShowsTheReturnOnTheMoneyPutIn) {
  const struct {
    const char* name;
    double invested;
    std::vector<double> payouts;
    const char* total;
    const char* returnText;
  } cases[] = {
      {"a gain", 1'000'000, {1'000'000, 1'500'000}, "$2,500,000", " (+150%) $1,500,000"},
      {"a loss", 1'000'000, {250'000}, "$250,000", " (-75%) -$750,000"},
      {"even", 1'000'000, {600'000, 400'000}, "$1,000,000", ""},
      {"nothing put in", 0, {500}, "$500", " $500"},
  };
  // The return compares the total paid out with the film's stake: 2.5M on 1M gives +150% and
  // +$1.5M, 250K gives −75% and −$750K, breaking even prints nothing, and with no money in only
  // the total is shown, without a percentage.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game().allFilmList = {film(7, c.invested)};
    game().allEquityPayouts.clear();
    for (double amount : c.payouts) game().allEquityPayouts.push_back(payout(7, amount));
    const auto detail = angelInvestmentDetail(game(), 7);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->totalPaidOut, c.total);
    EXPECT_EQ(detail->returnText.plainText(), c.returnText);
    EXPECT_EQ(detail->stake, "25%");
    EXPECT_EQ(detail->rows.size(), c.payouts.size());
  }
  // A film id not in allFilmList has no detail.
  EXPECT_FALSE(angelInvestmentDetail(game(), 8));
}

TEST_F(AngelInvestmentsTest, TheDetailsStoryAddsPopularityOnceOutAndGrossWithBoxOffice) {
  Film f = film(7, 1'000'000);
  // Released at week 99, before the current week 100, the film is out, so popularity and its trend
  // join the story.
  f.weekReleased = 99;
  f.currentPopularity = 12.5;
  f.lastWeekPopularity = 15;
  game().allFilmList = {f};
  BoxOffice domestic;
  domestic.filmId = 7;
  domestic.totalGross = 2'000'000;
  BoxOffice abroad = domestic;
  abroad.totalGross = 1'500'000;
  // Both box office records of the film are summed: 2,000,000 + 1,500,000 shows as $3.5M.
  game().allBoxOfficeList = {domestic, abroad};
  auto detail = angelInvestmentDetail(game(), 7);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->header, "Film 7");
  EXPECT_EQ(
      detail->description.plainText(),
      "A 2027 feature film directed by Ada Lane. You invested $1M for a 25% stake in the film.\n🔥 12.50% ");
  ASSERT_TRUE(detail->trend);
  // Popularity fell from 15 to 12.5, so the trend is the down arrow.
  EXPECT_EQ(detail->trend->symbolName, "arrow.down.square.fill");
  EXPECT_EQ(detail->descriptionAfterTrend.plainText(), " | Budget: $4M | 🍿 $3.5M");

  game().allFilmList[0].weekReleased = 100;  // out only from next week
  game().allBoxOfficeList.clear();
  detail = angelInvestmentDetail(game(), 7);
  EXPECT_FALSE(detail->trend);
  EXPECT_EQ(detail->description.plainText(),
            "A 2027 feature film directed by Ada Lane. You invested $1M for a 25% stake in the film.");
  EXPECT_EQ(detail->descriptionAfterTrend.plainText(), "");

  game().allFilmList[0].weekReleased = 50;
  game().allFilmList[0].currentPopularity = 0;
  // Zero popularity shows the minus symbol even though last week's 15 was higher.
  EXPECT_EQ(angelInvestmentDetail(game(), 7)->trend->symbolName, "minus.square.fill");
}

TEST_F(AngelInvestmentsTest, ASyndicationRowNamesItsDealOnlyWhereTheRecordHoldsIt) {
  game().allFilmList = {film(7, 1'000'000)};
  // The type 0 payout gets no subtitle, while the two of type 1 and the one of type 4 name
  // networks from the deal record.
  game().allEquityPayouts = {payout(7, 100, 0), payout(7, 200, 1), payout(7, 300, 1), payout(7, 400, 4)};
  Syndication deal;
  deal.filmId = 7;
  deal.networkNames = {"Channel A", "Channel B"};
  deal.networkOffers = {1'000'000, 2'000'000};
  deal.networkIndexWon = 1;
  deal.networkNameSigned = {"Channel C"};
  deal.networkOfferSigned = {3'000'000};
  game().allSyndication = {deal};
  auto rows = angelInvestmentDetail(game(), 7)->rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].title, "Box Office Profits");
  EXPECT_EQ(rows[0].subtitle, "");
  EXPECT_EQ(rows[0].payout, " $100");
  // Two code 1 payouts (k = 2): row 1 reads signed[0], rows 2 and 3 fall back to the won offer.
  EXPECT_EQ(rows[1].subtitle, "\nChannel C • $3M");
  EXPECT_EQ(rows[2].subtitle, "\nChannel B • $2M");
  EXPECT_EQ(rows[3].title, "Syndication Deal");
  EXPECT_EQ(rows[3].subtitle, "\nChannel B • $2M");

  // A won index outside the offers, a signed name without its amount: no subtitle, no crash.
  game().allSyndication[0].networkIndexWon = 5;
  game().allSyndication[0].networkOfferSigned.clear();
  rows = angelInvestmentDetail(game(), 7)->rows;
  for (const EquityPayoutRow& row : rows) EXPECT_EQ(row.subtitle, "");
  // With no won offer and the signed amount back, only row 2 reads the signed deal.
  game().allSyndication[0].networkIndexWon = -1;
  game().allSyndication[0].networkOfferSigned = {3'000'000};
  rows = angelInvestmentDetail(game(), 7)->rows;
  EXPECT_EQ(rows[1].subtitle, "");  // i = 2 - 1 = 1: past the one signed deal
  EXPECT_EQ(rows[2].subtitle, "\nChannel C • $3M");
}

TEST_F(AngelInvestmentsTest, OnlyAStakeWithAFilmHasADetail) {
  game().allFilmList = {film(7, 1)};
  // hasInvestmentDetail only needs a film with that id, and even $1 invested counts.
  EXPECT_TRUE(hasInvestmentDetail(game(), 7));
  EXPECT_FALSE(hasInvestmentDetail(game(), 8));
}

}  // namespace
}  // namespace lumora
