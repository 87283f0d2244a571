/*
 * Checks the money statements. balanceSheet sums a year's line items, earnings, endorsements and
 * royalties, and values property, angel stakes and vehicles into a net worth. changePercentText
 * and changeAgainstValue give the percent change shown beside a holding, and expenseRows groups
 * line items into display rows, largest first. salesAmountText and salesReport build the box
 * office and syndication tables. Tests build records directly in a TestGame and compare the
 * resulting figures and formatted texts.
 */
#include "money/Statements.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds a 2025 line item with typeOfExpense 3; its category picks which balance-sheet figure or
// expense row it feeds.
WeeklyLineItem line(std::int64_t category, const char* title, double amount, bool isExpense = true) {
  return WeeklyLineItem{.category = category,
                        .title = title,
                        .amount = amount,
                        .year = 2025,
                        .isExpense = isExpense,
                        .typeOfExpense = 3,
                        .energyBoost = 0};
}

// With nothing owned, net worth is the cash alone and every holding and change is 0, which formats
// as empty text.
TEST(BalanceSheet, NothingOwnedShowsCashAlone) {
  TestGame t;
  t.state().totalCashAvailable = 1'234.0;
  const BalanceSheet sheet = balanceSheet(t.game);
  EXPECT_DOUBLE_EQ(sheet.netWorth, 1'234.0);
  for (double figure : {sheet.property, sheet.angelInvested, sheet.angelReturned, sheet.garage,
                        sheet.propertyChange, sheet.angelChange, sheet.garageChange})
    EXPECT_EQ(figure, 0.0);
  EXPECT_EQ(changePercentText(sheet.propertyChange), "");
}

// Net worth is cash, property, angel stakes still invested, and the garage: 10,000 + 120,000 +
// 1,000,000 − 5,000. Amounts returned from stakes and the studio's own equity stay out of it.
TEST(BalanceSheet, EveryBlockOfAFullYear) {
  TestGame t;
  GameState& s = t.state();
  s.yearNumber = 2030;
  s.totalCashAvailable = 10'000.0;
  s.realEstateIndex = 1.2;
  // Category 0 adds income too (50 + 30 = 80 lifestyle), 2 is insurance (25 + 50), 3 property tax,
  // 4 payroll and 5 security; categories 1 and 9 feed none of the figures checked.
  t.game.allWeeklyLineItems = {line(0, "Basic Needs", 50),
                               line(0, "Side income", 30, false),
                               line(1, "SAU Monthly Dues", 20),
                               line(2, "Car", 25),
                               line(2, "Van", 50),
                               line(3, "Tax", 100),
                               line(4, "Payroll (Manager)", 900),
                               line(5, "Guard", 70),
                               line(9, "Unknown", 1'000)};
  ActingClass course;
  course.cost = 300;
  course.yearStarted = 2030;
  // Two 300 classes, one moved to 2029 below, so only one counts toward acting for 2030.
  t.game.allActingClassList = {course, course};
  t.game.allActingClassList.back().yearStarted = 2029;
  WeeklyEarnings pay;
  pay.yearNumber = 2030;
  pay.sessionEarned = 100;
  pay.buyoutEarned = 10;
  pay.residualsEarned = 5;
  // Only the 2030 rows count: session 2 × 100 = 200 and buyout 2 × 10 = 20, while the residuals
  // stay 5.
  t.game.allWeeklyEarnings = {pay, pay, pay};
  t.game.allWeeklyEarnings[1].residualsEarned = -50;  // a clawback lowers nothing
  t.game.allWeeklyEarnings[2].yearNumber = 2029;
  Endorsement deal;
  deal.weeklyPay = 400;
  deal.weeksRemaining = 3;
  t.game.allEndorsements = {deal, deal};
  // A deal with no weeks left adds nothing, so endorsements come to one week's 400.
  t.game.allEndorsements[1].weeksRemaining = 0;
  RoyaltyPayout royalty;
  royalty.yearNumber = 2030;
  royalty.payout = 70;
  t.game.allRoyaltyPayouts = {royalty, royalty};
  // Only the 2030 payout counts, so royalties are 70.
  t.game.allRoyaltyPayouts[1].yearNumber = 2029;
  Property home;
  home.pricePaid = 100'000;
  home.realEstateIndex = 1.0;
  // Worth is the price paid scaled by the current index over the index at purchase: 100,000 × 1.2
  // / 1.0 = 120,000. The change is (120,000 − 100,000) / 120,000, shown as +16.7 %.
  t.game.allPropertyList = {home};
  Audition stake;
  stake.didAct = 0;
  stake.isPrincipal = 0;
  stake.equityDollarsInvested = 1'000'000;
  Audition ownTitle = stake;
  ownTitle.isPrincipal = 2;  // the studio's equity: neither capital nor worth
  ownTitle.equityDollarsInvested = 5'000'000;
  t.game.allAuditionList = {stake, ownTitle};
  // All four payouts of 500,000 count as returned: 2,000,000 against 1,000,000 invested gives (2M
  // − 1M) / 2M = +50.0 %.
  for (std::int64_t code : {0, 1, 3, 4}) {
    EquityPayout payout;
    payout.typeOfPayment = code;
    payout.payOut = 500'000;
    t.game.allEquityPayouts.push_back(payout);
  }
  Transportation car;
  car.pricePaid = 40'000;
  car.yearPurchased = 1985;  // 45 years: below nothing
  // The car comes out at −5,000 for its age, and no change is taken against a value below 0.
  t.game.allTransportationOwnedList = {car};

  const BalanceSheet sheet = balanceSheet(t.game);
  EXPECT_DOUBLE_EQ(sheet.lifestyle, 80);
  EXPECT_DOUBLE_EQ(sheet.insurance, 75);
  EXPECT_DOUBLE_EQ(sheet.propertyTax, 100);
  EXPECT_DOUBLE_EQ(sheet.payroll, 900);
  EXPECT_DOUBLE_EQ(sheet.security, 70);
  EXPECT_EQ(sheet.acting, 300);
  EXPECT_DOUBLE_EQ(sheet.session, 200);
  EXPECT_DOUBLE_EQ(sheet.buyout, 20);
  EXPECT_DOUBLE_EQ(sheet.residuals, 5);
  EXPECT_DOUBLE_EQ(sheet.endorsements, 400);
  EXPECT_DOUBLE_EQ(sheet.royalties, 70);
  EXPECT_DOUBLE_EQ(sheet.property, 120'000);
  EXPECT_EQ(changePercentText(sheet.propertyChange), "+16.7%");
  EXPECT_DOUBLE_EQ(sheet.angelInvested, 1'000'000);
  EXPECT_DOUBLE_EQ(sheet.angelReturned, 2'000'000);  // the studio's codes 3 and 4 included
  EXPECT_EQ(changePercentText(sheet.angelChange), "+50.0%");
  EXPECT_DOUBLE_EQ(sheet.garage, -5'000);
  EXPECT_EQ(sheet.garageChange, 0.0);  // no change against a value below 0
  EXPECT_DOUBLE_EQ(sheet.netWorth, 10'000 + 120'000 + 1'000'000 - 5'000);
}

// changePercentText shows one signed decimal, and empty text for exactly 0 or NaN; a small
// negative such as −0.04 still prints −0.0 %. changeAgainstValue(value, cost) is (value − cost) /
// value × 100, so 80 against 100 gives −25, and a value of 0 or infinity gives 0.
TEST(BalanceSheet, ChangeTexts) {
  const std::pair<double, const char*> cases[] = {
      {16.666, "+16.7%"}, {-3.25, "-3.2%"}, {-0.04, "-0.0%"}, {0.0, ""}, {std::nan(""), ""}};
  for (const auto& [change, text] : cases) EXPECT_EQ(changePercentText(change), text) << change;
  EXPECT_DOUBLE_EQ(changeAgainstValue(80.0, 100.0), -25.0);
  EXPECT_EQ(changeAgainstValue(0.0, 100.0), 0.0);
  EXPECT_EQ(changeAgainstValue(INFINITY, 100.0), 0.0);
}

// Category 3 items merge into Property Tax (100 + 60 = 160) and category 2 items into Insurance
// (25 + 50 = 75). Rows come largest first and carry the year passed in. The total sums every item,
// income included: 1,894.
TEST(ExpenseRows, GroupsLargestFirst) {
  const std::vector<WeeklyLineItem> items = {line(0, "Basic Needs", 50),
                                             line(0, "Side income", 999, false),
                                             line(1, "SAU Monthly Dues", 20),
                                             line(2, "Car", 25),
                                             line(3, "Villa", 100),
                                             line(2, "Van", 50),
                                             line(3, "Loft", 60),
                                             line(4, "Payroll", 20, false),
                                             line(5, "Guard", 70),
                                             line(5, "Second guard", 500)};
  const std::vector<WeeklyLineItem> rows = expenseRows(items, 2031);
  std::vector<std::pair<std::string, double>> seen;
  for (const WeeklyLineItem& row : rows) seen.emplace_back(row.title, row.amount);
  // Equal amounts keep the order built: union dues before payroll.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, double>>{{"Property Tax", 160},
                                                               {"Insurance", 75},
                                                               {"Guard", 70},
                                                               {"Basic Needs", 50},
                                                               {"SAU Monthly Dues", 20},
                                                               {"Payroll", 20}}));
  EXPECT_EQ(rows[0].year, 2031);
  EXPECT_TRUE(rows[0].isExpense);
  EXPECT_DOUBLE_EQ(weeklyLineItemsTotal(items), 1'894);

  const std::vector<WeeklyLineItem> basic = {line(0, "Basic Needs", 50)};
  EXPECT_EQ(expenseRows(basic, 2025).size(), 1u);
  // Empty input gives no rows and a total of 0.
  EXPECT_TRUE(expenseRows({}, 2025).empty());
  EXPECT_EQ(weeklyLineItemsTotal({}), 0.0);
}

// Below 1,000 an amount rounds to whole dollars (999.6 to $1,000). Above that it uses K, M or B,
// with one decimal below 10K (1,500 as $1.5K, 9,999 as $10K) and truncation beyond (12,900 as
// $12K, 2.6M as $2M). Negatives, NaN, infinity and 1e12 give empty text.
TEST(SalesReport, AmountBands) {
  const std::pair<double, const char*> cases[] = {{-1.0, ""},           {0.0, "$0"},
                                                  {999.0, "$999"},      {999.6, "$1,000"},
                                                  {1'500.0, "$1.5K"},   {9'999.0, "$10K"},
                                                  {12'900.0, "$12K"},   {999'999.0, "$999K"},
                                                  {2'600'000.0, "$2M"}, {999'999'999'999.0, "$999B"},
                                                  {1e12, ""},           {std::nan(""), ""},
                                                  {INFINITY, ""}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(salesAmountText(amount), text) << amount;
}

struct Sales : ::testing::Test {
  TestGame t;
  // Adds a 2026 Drama/Comedy film and returns a reference into allFilmList. Callers use it at
  // once, since the next push_back may move it.
  Film& addFilm(std::int64_t id, const char* title, std::int64_t type, std::int64_t week, double budget) {
    Film f;
    f.filmId = id;
    f.title = title;
    f.typeOfFilm = type;
    f.weekReleased = week;
    f.budget = budget;
    f.yearReleased = 2026;
    f.genres = {"Drama", "Comedy"};
    t.game.allFilmList.push_back(f);
    return t.game.allFilmList.back();
  }
  // Adds one country's box office for a film; a film may have several.
  void addGross(std::int64_t id, std::int64_t country, double opening, double gross) {
    BoxOffice r;
    r.filmId = id;
    r.countryId = country;
    r.openingWeekend = opening;
    r.totalGross = gross;
    t.game.allBoxOfficeList.push_back(r);
  }
};

// Now is week 60. Only feature films released before it get rows, so the series and the week-60
// release are left out. Rows run newest release first, ties in list order, with titles
// upper-cased. Column 1 sums opening weekends, column 2 is country 0's gross, column 3 is the
// gross over all countries, and only the first genre is shown.
TEST_F(Sales, BoxOfficeOfReleasedFeatures) {
  t.state().weekNumberForTracking = 60;
  addFilm(1, "Even", kFeatureFilm, 40, 2'000'000);
  addFilm(2, "Abroad", kFeatureFilm, 59, 1'000'000);
  addFilm(3, "Tonight", kFeatureFilm, 60, 1'000);
  addFilm(4, "A Series", kTelevisionSeries, 30, 1'000);
  addFilm(5, "No Budget", kFeatureFilm, 40, 0).genres.clear();
  addFilm(6, "Flop", kFeatureFilm, 20, 4'000'000);
  addGross(1, 0, 500'000, 1'500'000);
  addGross(1, 7, 12'900, 500'000);
  addGross(2, 3, 1'500, 400'000);
  addGross(4, 0, 9e9, 9e9);
  addGross(6, 0, 1'000, 1'000'000);

  const SalesReport report = salesReport(t.game, kSalesBoxOffice);
  EXPECT_EQ(report.header, "Box Office");
  EXPECT_EQ(report.columnTitle3, "GLOBAL GROSS");
  std::vector<std::string> titles;
  for (const SalesEntry& entry : report.rows) titles.push_back(salesRow(entry, report.mode).title);
  EXPECT_EQ(titles, (std::vector<std::string>{"ABROAD", "EVEN", "NO BUDGET", "FLOP"}));

  const SalesRow abroad = salesRow(report.rows[0], report.mode);
  EXPECT_EQ(abroad.column1, "$1.5K");
  EXPECT_EQ(abroad.column2, "$0");
  EXPECT_EQ(abroad.column3, "$400K");
  EXPECT_EQ(abroad.details, "2026 | Drama\nBudget: $1M");
  // Return on budget: (400,000 − 1,000,000) / 1,000,000 = −60 %.
  EXPECT_EQ(abroad.roi, " -60.00%");
  EXPECT_FALSE(abroad.roiRises);
  const SalesRow even = salesRow(report.rows[1], report.mode);
  // Openings 500,000 + 12,900 = 512,900. Country 0's gross of 1.5M shows as $1M. The global 2M
  // against a 2M budget is 0.00 %, which counts as rising.
  EXPECT_EQ(even.column1, "$512K");
  EXPECT_EQ(even.column2, "$1M");
  EXPECT_EQ(even.column3, "$2M");
  EXPECT_EQ(even.roi, " 0.00%");
  EXPECT_TRUE(even.roiRises);
  // No budget: no return (never "inf%"); no genre: an empty one.
  const SalesRow noBudget = salesRow(report.rows[2], report.mode);
  EXPECT_EQ(noBudget.roi, "");
  EXPECT_EQ(noBudget.details, "2026 | \nBudget: $0");
  EXPECT_EQ(noBudget.column3, "$0");
}

// Rows come from allSyndication records whose film exists, newest release first. Column 1 is the
// film's residuals with negatives skipped (700.4 shows as $700). Columns 2 and 3 add the won
// network's years and offer to the signed ones, reading each list only where an index reaches.
// Won: 4 + 3 = 7 years and 2.5M + 1M = 3.5M, since the second signed offer has no year to pair
// with. Damaged: index 5 lies past its one offer, so it shows $0, but reaches the sixth year.
TEST_F(Sales, SyndicationReadsOnlyWhatTheListsHold) {
  addFilm(1, "Won", kTelevisionSeries, 10, 1'000);
  addFilm(2, "Offers Only", kFeatureFilm, 30, 1'000);
  addFilm(3, "Damaged", kTelevisionSeries, 20, 1'000);
  addFilm(4, "No Deal", kFeatureFilm, 5, 1'000);
  Syndication won;
  won.filmId = 1;
  won.networkOffers = {100'000, 2'500'000};
  won.networkYears = {2, 4};
  won.didAcceptOffer = true;
  won.networkIndexWon = 1;
  won.networkOfferSigned = {1'000'000, 500'000};
  won.networkYearSigned = {3};  // paired up to the shorter list
  Syndication offers;
  offers.filmId = 2;
  offers.networkOffers = {100'000};
  offers.networkYears = {2};
  offers.networkIndexWon = 0;  // not accepted
  Syndication damaged;
  damaged.filmId = 3;
  damaged.didAcceptOffer = true;
  damaged.networkIndexWon = 5;
  damaged.networkOffers = {1};
  damaged.networkYears = {1, 2, 3, 4, 5, 6};
  Syndication orphan;
  orphan.filmId = 99;  // no film: no row
  t.game.allSyndication = {won, offers, damaged, orphan};
  WeeklyEarnings pay;
  pay.filmId = 1;
  pay.residualsEarned = 700.4;
  t.game.allWeeklyEarnings = {pay, pay};
  t.game.allWeeklyEarnings[1].residualsEarned = -100;

  const SalesReport report = salesReport(t.game, kSalesSyndication);
  EXPECT_EQ(report.header, "Syndication");
  EXPECT_EQ(report.columnTitle2, "YEARS RUNNING");
  ASSERT_EQ(report.rows.size(), 3u);
  std::vector<SalesRow> rows;
  for (const SalesEntry& entry : report.rows) rows.push_back(salesRow(entry, report.mode));
  EXPECT_EQ(rows[0].title, "OFFERS ONLY");
  EXPECT_EQ(rows[0].column1, "$0");
  EXPECT_EQ(rows[0].column2, "0");
  EXPECT_EQ(rows[0].column3, "$0");
  EXPECT_EQ(rows[0].roi, "");
  EXPECT_EQ(rows[1].title, "DAMAGED");
  EXPECT_EQ(rows[1].column2, "6");
  EXPECT_EQ(rows[1].column3, "$0");
  EXPECT_EQ(rows[2].column1, "$700");
  EXPECT_EQ(rows[2].column2, "7");
  EXPECT_EQ(rows[2].column3, "$3M");  // 3.5 million, never rounded up

  // A mode matching neither report gives no rows and no header.
  const SalesReport other = salesReport(t.game, 2);
  EXPECT_TRUE(other.rows.empty());
  EXPECT_EQ(other.header, "");
}

}  // namespace
}  // namespace lumora
