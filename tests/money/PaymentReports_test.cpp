/*
 * Checks the royalty and residual payment reports built from a game's payout, earnings and film
 * lists. It covers the text saying when a payment was made, the summary sentence, the newest-first
 * order of rows, each row's title, subtitle and amount, and how rows read the lists after those
 * lists change. The fixture fixes the en_US locale so amounts format as "$1,000" and sets the
 * current tracking week to 200, against which every "week(s) ago" text is counted. Its destructor
 * resets the locale so later tests don't inherit it. Each test fills the game's lists with the
 * helpers below, then calls royaltyReport, residualReport or newestPaymentsFirst.
 */
#include <gtest/gtest.h>

#include "money/ResidualReport.hpp"
#include "money/RoyaltyReport.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds a payout dated by tracking week; its year is 2020 plus whole 52-week spans, so week 200
// falls in 2023 and week 147 in 2022. In the royalty rows test, type 0 reads as Box Office and
// type 1 as Syndication.
RoyaltyPayout royalty(std::int64_t filmId, std::int64_t week, double amount, std::int64_t type = 0) {
  RoyaltyPayout p;
  p.filmId = filmId;
  p.weekNumberForTracking = week;
  p.yearNumber = 2020 + week / 52;
  p.payout = amount;
  p.typeOfPayment = type;
  return p;
}

// Builds a residual row whose title is given apart from any film's, so tests can tell whether a
// report shows the payment's title or the film's; its year follows the same 52-week rule.
WeeklyEarnings residual(std::int64_t filmId, std::int64_t week, double amount, const char* title) {
  WeeklyEarnings e;
  e.filmId = filmId;
  e.filmTitle = title;
  e.weekNumberForTracking = week;
  e.yearNumber = 2020 + week / 52;
  e.residualsEarned = amount;
  return e;
}

// Builds a film of a given kind and season. In these tests kind 0 reads as Feature Film, 1 as
// TV-Series and 2 as a commercial, kind 3 shows no kind at all, and non-series films take season
// -1.
Film title(std::int64_t filmId, std::int64_t type, std::int64_t season, const char* name) {
  Film f;
  f.filmId = filmId;
  f.typeOfFilm = type;
  f.seasonNumber = season;
  f.title = name;
  return f;
}

class PaymentReportsTest : public ::testing::Test {
 protected:
  PaymentReportsTest() {
    setCurrentLocale("en_US");
    // Week 200 is now: a payment from week 200 reads as Last week, one from 199 as 1 week(s) ago.
    t.state().weekNumberForTracking = 200;
  }
  ~PaymentReportsTest() override { setCurrentLocale(""); }
  Game& game() { return t.game; }
  TestGame t;
};

// Up to 52 weeks back the text counts weeks. From 53 back (week 147) it gives the payment's year
// instead, as it also does for a week later than now (201 gives 2023).
TEST_F(PaymentReportsTest, WhenAPaymentWasMade) {
  const struct {
    std::int64_t week;
    const char* text;
  } cases[] = {
      {200, "Last week"}, {199, "1 week(s) ago"}, {148, "52 week(s) ago"}, {147, "2022"}, {201, "2023"}};
  for (const auto& c : cases) EXPECT_EQ(paymentWhenText(200, c.week, 2020 + c.week / 52), c.text) << c.week;
}

// With empty lists every figure is zero and amounts keep their cents; the later cases show cents
// dropped once an amount reaches 999, and projects counted by distinct film id.
TEST_F(PaymentReportsTest, TheSummaryCountsTitlesAndPaymentsAndKeepsCentsBelow999) {
  EXPECT_EQ(
      royaltyReport(game()).summary.plainText(),
      "You have made $0.00 in royalties from 0 different projects. Out of 0 payments, your largest payment "
      "was $0.00 ");
  EXPECT_EQ(
      residualReport(game()).summary.plainText(),
      "You have made $0.00 in residuals from 0 different projects. Out of 0 payments, your largest payment "
      "was $0.00 ");
  // Two payouts from film 1 make one project. 500.25 + 498.75 = 999, which shows as $999, while
  // the largest payment, 500.25, keeps its cents.
  game().allRoyaltyPayouts = {royalty(1, 190, 500.25), royalty(1, 195, 498.75)};
  EXPECT_EQ(
      royaltyReport(game()).summary.plainText(),
      "You have made $999 in royalties from 1 different projects. Out of 2 payments, your largest payment "
      "was $500.25 ");
  // The total becomes 999 + 12,000.6 = 12,999.6, shown rounded as $13,000, and the largest payment
  // 12,000.6 rounds to $12,001.
  game().allRoyaltyPayouts.push_back(royalty(2, 196, 12'000.6));
  EXPECT_EQ(royaltyReport(game()).summary.plainText(),
            "You have made $13,000 in royalties from 2 different projects. Out of 3 payments, your largest "
            "payment was $12,001 ");
}

// newestPaymentsFirst returns positions into the list, skipping rows the predicate rejects,
// ordered by week from newest with equal weeks kept in list order. In the out-of-order case, weeks
// 5, 2, 5, 9, 2 give 3 (week 9), then 0 and 2 (week 5), then 1 and 4 (week 2).
TEST_F(PaymentReportsTest, PaymentsNewestFirstEachWeeksInTheirOrder) {
  // Rows as (week, kept); the expected positions, newest week first.
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, bool>> rows;
    std::vector<std::size_t> newest;
  };
  const std::vector<Case> cases{
      {"none", {}, {}},
      {"oldest first, weeks shared",
       {{3, true}, {3, true}, {5, true}, {7, true}, {7, true}},
       {3, 4, 2, 0, 1}},
      {"oldest first, some left out", {{3, true}, {4, false}, {4, true}, {4, true}, {9, false}}, {2, 3, 0}},
      {"one week", {{8, true}, {8, true}, {8, true}}, {0, 1, 2}},
      {"out of order", {{5, true}, {2, true}, {5, true}, {9, true}, {2, true}}, {3, 0, 2, 1, 4}},
      {"a row left out does not count as out of order", {{5, true}, {1, false}, {6, true}}, {2, 0}},
  };
  for (const Case& c : cases) {
    std::vector<WeeklyEarnings> list;
    // A kept row gets 1.0 and a left-out one 0.0, so the predicate residualsEarned > 0 drops
    // exactly the rows marked false.
    for (const auto& [week, kept] : c.rows) list.push_back(residual(1, week, kept ? 1.0 : 0.0, "A"));
    EXPECT_EQ(newestPaymentsFirst(list, [](const WeeklyEarnings& e) { return e.residualsEarned > 0; }),
              c.newest)
        << c.what;
  }
}

// Expected rows run from week 210 down to 120, with film 2's and film 3's week-199 payouts in list
// order. The subtitle joins the when-text, the film's kind and season, and the payment type. A
// commercial's title reads Commercial, a season of 0 reads as Season 1, and 1,000.4 shows as
// $1,000 while 999 keeps its cents.
TEST_F(PaymentReportsTest, RoyaltyRowsNewestFirstWithTheFilmsTitleAndKind) {
  game().allFilmList = {title(1, 0, -1, "Iron Harbor"), title(2, 1, 0, "Night Desk"),
                        title(3, 1, 3, "Night Desk"), title(4, 2, -1, "Fizz"), title(5, 3, -1, "Thesis")};
  game().allRoyaltyPayouts = {royalty(1, 150, 999), royalty(2, 199, 1'000.4, 1), royalty(3, 199, 20),
                              royalty(4, 200, 0.5), royalty(5, 120, 7),          royalty(9, 210, 3)};
  const PaymentReport report = royaltyReport(game());
  const std::vector<std::tuple<std::string, std::string, std::string>> expected{
      {"", "2024 Box Office", "$3.00"},  // no film; stamped later than now
      {"Commercial", "Last week Box Office", "$0.50"},
      {"Night Desk", "1 week(s) ago | TV-Series • Season 1 Syndication", "$1,000"},
      {"Night Desk", "1 week(s) ago | TV-Series • Season 3 Box Office", "$20.00"},
      {"Iron Harbor", "50 week(s) ago | Feature Film Box Office", "$999.00"},
      {"Thesis", "2022 Box Office", "$7.00"},
  };
  // Checked first, so a short report stops the test before row(i) is read.
  ASSERT_EQ(report.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(report.row(i).title, std::get<0>(expected[i])) << i;
    EXPECT_EQ(report.row(i).subtitle, std::get<1>(expected[i])) << i;
    EXPECT_EQ(report.row(i).amount, std::get<2>(expected[i])) << i;
  }
}

// Residual rows take their title from the payment (Night Desk S2, not Night Desk), a commercial's
// reads Commercial, and a season appears only after season 1. Gone Title has no film, so it keeps
// its own title and, at 100 weeks back, shows the year 2021. The summary adds 60 + 5 + 40 + 1,200
// = 1,305 over 4 payments from 4 films.
TEST_F(PaymentReportsTest, ResidualRowsKeepThePaymentsTitleAndShowLaterSeasonsOnly) {
  game().allFilmList = {title(1, 1, 1, "Night Desk"), title(2, 1, 2, "Night Desk"), title(3, 2, -1, "Fizz"),
                        title(4, 0, -1, "Iron Harbor")};
  // A week-200 row with only a session fee would be newest, but its zero residual keeps it out of
  // both the rows and the summary.
  WeeklyEarnings feeOnly = residual(4, 200, 0, "Iron Harbor");
  feeOnly.sessionEarned = 5'000;
  game().allWeeklyEarnings = {residual(1, 190, 40, "Night Desk S1"), feeOnly,
                              residual(2, 199, 60, "Night Desk S2"), residual(3, 199, 5, "Fizz Cola"),
                              residual(8, 100, 1'200, "Gone Title")};
  const PaymentReport report = residualReport(game());
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report.row(0).title, "Night Desk S2");
  EXPECT_EQ(report.row(0).subtitle, "1 week(s) ago | TV-Series • Season 2");
  EXPECT_EQ(report.row(1).title, "Commercial");
  EXPECT_EQ(report.row(1).subtitle, "1 week(s) ago");
  EXPECT_EQ(report.row(2).title, "Night Desk S1");
  EXPECT_EQ(report.row(2).subtitle, "10 week(s) ago | TV-Series");
  EXPECT_EQ(report.row(3).title, "Gone Title");
  EXPECT_EQ(report.row(3).subtitle, "2021");
  EXPECT_EQ(report.row(3).amount, "$1,200");
  EXPECT_EQ(
      report.summary.plainText(),
      "You have made $1,305 in residuals from 4 different projects. Out of 4 payments, your largest payment "
      "was $1,200 ");
}

// Rows are made as they show, from positions taken when the report was made: a list that changed
// since never lends a row another payment's or another film's texts.
TEST_F(PaymentReportsTest, ARowMadeAfterTheListsChangedReadsNoOtherRecord) {
  // Film 1 is a series in season 2, so the row for its payment, second by week, shows that season.
  game().allFilmList = {title(1, 1, 2, "Night Desk"), title(2, 0, -1, "Iron Harbor")};
  game().allWeeklyEarnings = {residual(1, 190, 40, "Night Desk S2"), residual(2, 199, 60, "Iron Harbor")};
  const PaymentReport report = residualReport(game());
  ASSERT_EQ(report.size(), 2u);
  EXPECT_EQ(report.row(1).subtitle, "10 week(s) ago | TV-Series • Season 2");

  game().allFilmList = {title(7, 2, -1, "Fizz"), title(2, 0, -1, "Iron Harbor")};  // film 1 gone
  // This week-200 payment would now be newest, yet row 0 still reads the Iron Harbor payment whose
  // position was taken when the report was made.
  game().allWeeklyEarnings.push_back(residual(7, 200, 5, "Fizz Cola"));
  EXPECT_EQ(report.row(0).title, "Iron Harbor");
  EXPECT_EQ(report.row(0).subtitle, "1 week(s) ago | Feature Film");
  // Film 1 is gone, so row 1 keeps its payment's title but loses the kind and season from its
  // subtitle.
  EXPECT_EQ(report.row(1).title, "Night Desk S2");
  EXPECT_EQ(report.row(1).subtitle, "10 week(s) ago");  // not the commercial now at its place

  // With the earnings list emptied, the stored position reads no record and the row's title comes
  // back empty.
  game().allWeeklyEarnings.clear();
  EXPECT_EQ(report.row(1).title, "");
}

}  // namespace
}  // namespace lumora
