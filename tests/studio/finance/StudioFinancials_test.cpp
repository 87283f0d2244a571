/*
 * Checks the studio ledger: which studio-made titles appear and in what order, and how each row
 * shows stage, weeks, earnings and ownership. It also checks which owned title counts as the best
 * investment, how return ratios print as percentages, and the per-title snapshot that splits
 * earnings and ownership among studio, cast and investors. The helpers build records with only the
 * fields these reads use. The fixture fixes week 100, en_US number formatting and the studio's
 * names.
 */
#include "studio/finance/StudioFinancials.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Builds a title the studio made (isPrincipal 2) in the director role, with a budget of 1,000,000
// and 80% equity. Series get season 2, which rows show as " S2".
Audition studioTitle(std::int64_t filmId, std::int64_t type, std::int64_t stage, std::int64_t released) {
  Audition title;
  title.filmId = filmId;
  title.typeOfFilm = type;
  title.isPrincipal = 2;
  title.role = "Director";
  title.title = "Title " + std::to_string(filmId);
  title.seasonNumber = type == kTelevisionSeries ? 2 : 0;
  title.funnelStage = stage;
  title.weekReleased = released;
  title.budget = 1'000'000.0;
  title.equityPercentage = 80.0;
  return title;
}

// Builds a film record wholly owned by the studio and released in 2031. A Released row shows this
// year when the film id matches.
Film studioFilm(std::int64_t filmId, std::int64_t type, double budget, const std::string& name) {
  Film film;
  film.filmId = filmId;
  film.typeOfFilm = type;
  film.isPrincipal = 2;
  film.title = name;
  film.seasonNumber = 2;
  film.budget = budget;
  film.yearReleased = 2031;
  film.equityPercentage = 100.0;
  return film;
}

EquityPayout payout(std::int64_t filmId, double amount, std::int64_t type) {
  EquityPayout p;
  p.filmId = filmId;
  p.payOut = amount;
  p.typeOfPayment = type;
  return p;
}

ContentSale sale(std::int64_t filmId, double price) {
  ContentSale s;
  s.filmId = filmId;
  s.purchasePrice = price;
  return s;
}

BoxOffice gross(std::int64_t filmId, double amount) {
  BoxOffice b;
  b.filmId = filmId;
  b.totalGross = amount;
  return b;
}

class StudioFinancialsTest : public ::testing::Test {
 protected:
  StudioFinancialsTest() {
    // The locale gives the separators in texts such as "$2,000,000". The destructor restores the
    // empty locale so later tests do not inherit en_US.
    setCurrentLocale("en_US");
    // Week 100 is "now": titles released after it are still in distribution and count down to
    // release.
    t.game.state.weekNumberForTracking = 100;
    t.game.state.myName = "Ava Stone";
    t.game.state.myStudioName = "Lantern";
  }
  ~StudioFinancialsTest() override { setCurrentLocale(""); }

  Game& game() { return t.game; }
  TestGame t;
};

TEST_F(StudioFinancialsTest, WrappedStudioTitlesUnreleasedFirstThenNewestAndEqualWeeksKeepTheirOrder) {
  Audition actorRole = studioTitle(1, kFeatureFilm, 3, 90);
  actorRole.isPrincipal = 1;
  game().allAuditionList = {actorRole,
                            studioTitle(2, kFeatureFilm, 2, 120),  // still filming
                            studioTitle(3, kFeatureFilm, 3, 110),
                            studioTitle(4, kFeatureFilm, 3, 80),
                            studioTitle(5, kFeatureFilm, 3, 104),
                            studioTitle(6, kFeatureFilm, 3, 100),  // its release week
                            studioTitle(7, kFeatureFilm, 3, 90),
                            studioTitle(8, kFeatureFilm, 3, 90)};
  std::vector<std::int64_t> ids;
  for (const Audition& a : studioFinancialTitles(game())) ids.push_back(a.filmId);
  // Title 1 (an acting role) and title 2 (stage 2) drop out. The unreleased titles 5 (week 104)
  // and 3 (week 110) lead, nearest release first. The released rest go newest first, and 7 and 8,
  // both week 90, keep their list order.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 3, 6, 7, 8, 4}));

  // Only title 7 has a film record, so only its row shows a year; the rows for 8 and 4 stay blank.
  game().allFilmList = {studioFilm(7, kFeatureFilm, 1, "Seven")};
  const StudioFinancialOverview overview = studioFinancialOverview(game());
  EXPECT_EQ(overview.header, "Lantern 🎬");
  // The count of six is the number of titles left after the filter.
  EXPECT_EQ(overview.summary,
            "Ava Stone has directed, produced, and released 6 films through their studio Lantern.\n");
  struct Stage {
    std::string stage, weeks, subtitle;
    bool blue;
  };
  // Weeks count down from week 100: 104 gives 4 and 110 gives 10. Week 100, the release week
  // itself, still reads Distribution with 0 weeks.
  const std::vector<Stage> expected{
      {"Distribution", "4", "weeks", true}, {"Distribution", "10", "weeks", true},
      {"Distribution", "0", "weeks", true}, {"Released", "2031", "", false},
      {"Released", "", "", false},          {"Released", "", "", false}};
  ASSERT_EQ(overview.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const StudioFinancialRow row = studioFinancialRow(overview.rows[i]);
    EXPECT_EQ(row.stage, expected[i].stage);
    EXPECT_EQ(row.weeks, expected[i].weeks);
    EXPECT_EQ(row.weeksSubtitle, expected[i].subtitle);
    EXPECT_EQ(row.weeksToRelease, expected[i].blue);
  }
}

TEST_F(StudioFinancialsTest, RowEarningsShowOnlyWithALicenceOrStudioPayouts) {
  game().allAuditionList = {studioTitle(1, kTelevisionSeries, 3, 50),
                            studioTitle(2, kTelevisionSeries, 3, 50), studioTitle(3, kFeatureFilm, 3, 50),
                            studioTitle(4, kFeatureFilm, 3, 50)};
  // Title 1's licences sum to 2,000,009, shown as $2M, and its studio figure of $1.6M fits 80% of
  // that. Title 2's only sale is 0.5.
  game().allContentSales = {sale(1, 2'000'000.0), sale(1, 9.0), sale(2, 0.5)};
  game().allBoxOfficeList = {gross(3, 5'000'000.0), gross(3, 1'500'000.0), gross(4, 900.0)};
  // Title 3's studio figure fits its payouts of types 3 and 4, 400,000 + 100,000 = $500K, beside
  // its 6.5M gross. Title 4's payout of 0.4 brings no earnings line even though it grossed 900.
  game().allEquityPayouts = {payout(3, 400'000.0, 3), payout(3, 100'000.0, 4), payout(4, 0.4, 3)};
  const StudioFinancialOverview overview = studioFinancialOverview(game());
  ASSERT_EQ(overview.rows.size(), 4u);
  std::vector<StudioFinancialRow> rows;
  for (const StudioFinancialEntry& entry : overview.rows) rows.push_back(studioFinancialRow(entry));
  EXPECT_EQ(rows[0].title, "Title 1 S2");
  EXPECT_EQ(rows[0].budget, " $1M");
  EXPECT_EQ(rows[0].ownership, "80%");
  EXPECT_EQ(rows[0].earningsCaption, "\n📺 Network License: ");
  EXPECT_EQ(rows[0].earnings, " $2M ");
  EXPECT_EQ(rows[0].studioEarnings, " $1.6M");
  EXPECT_EQ(rows[1].earningsCaption, "");  // a licence below $1
  EXPECT_EQ(rows[2].title, "Title 3");
  EXPECT_EQ(rows[2].earningsCaption, "\n🍿 Box Office: ");
  EXPECT_EQ(rows[2].earnings, " $6.5M ");
  EXPECT_EQ(rows[2].studioEarnings, " $500K");
  EXPECT_EQ(rows[3].earningsCaption, "");
}

TEST_F(StudioFinancialsTest, TheBestInvestmentIsTheFirstOfTheHighestEarnings) {
  game().allFilmList = {studioFilm(1, kFeatureFilm, 1'000'000.0, "First"),
                        studioFilm(2, kTelevisionSeries, 1'000'000.0, "Second"),
                        studioFilm(3, kTelevisionSeries, 1'000'000.0, "Unsold"),
                        studioFilm(4, kCommercial, 1.0, "Advert")};
  Film actorFilm = studioFilm(5, kFeatureFilm, 1.0, "Acted");
  actorFilm.isPrincipal = 1;
  game().allFilmList.push_back(actorFilm);
  // Film 1's payouts of 1,500,000 equal film 2's licence of 1,500,000 on the same budget, and the
  // first in list order wins. The commercial and the acting credit are passed over despite their
  // 9e9 payouts.
  game().allEquityPayouts = {payout(1, 1'000'000.0, 3), payout(1, 500'000.0, 4), payout(4, 9e9, 3),
                             payout(5, 9e9, 3)};
  game().allContentSales = {sale(2, 1'500'000.0)};
  const auto best = bestStudioInvestment(game(), titleMoneyIndex(game()));
  ASSERT_TRUE(best);
  EXPECT_EQ(best->title, "First");
  EXPECT_DOUBLE_EQ(best->profit, 500'000.0);
  EXPECT_EQ(best->returnText, "50%");

  StudioFinancialOverview overview;
  overview.summary = "S.\n";
  overview.best = best;
  std::vector<StyledRun> runs = studioFinancialSummaryText(overview).runs();
  // A positive profit gives seven runs, the fourth in the UI green. The plain text has two spaces
  // before the bracketed percentage.
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(studioFinancialSummaryText(overview).plainText(),
            "S.\n\nYour best investment returned  (+50%) +$500,000 (First)");
  EXPECT_EQ(runs[3].color, palette::greenPaletteUI);

  // A loss prints its minus sign before the dollar sign; the percentage is taken from returnText
  // as given.
  overview.best->profit = -250'000.0;
  overview.best->returnText = "-25%";
  EXPECT_EQ(studioFinancialSummaryText(overview).plainText(),
            "S.\n\nYour best investment returned  (-25%) -$250,000 (First)");
  // At a profit of exactly 0 the percentage and amount runs drop out, leaving only the summary,
  // the lead-in and the title.
  overview.best->profit = 0.0;
  runs = studioFinancialSummaryText(overview).runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "\nYour best investment returned ");
  EXPECT_EQ(runs[2].text, " (First)");
}

TEST_F(StudioFinancialsTest, NoEarningsNoBestAndAReturnOnNoBudgetIsZero) {
  game().allFilmList = {studioFilm(1, kFeatureFilm, 0.0, "Free")};
  // A film with no earnings gives no best investment.
  EXPECT_FALSE(bestStudioInvestment(game(), titleMoneyIndex(game())));
  game().allEquityPayouts = {payout(1, 0.0, 3)};
  EXPECT_FALSE(bestStudioInvestment(game(), titleMoneyIndex(game())));  // earnings of 0 never count
  // Earning 300 on a budget of 0 reports 0% rather than dividing by zero.
  game().allEquityPayouts = {payout(1, 300.0, 3)};
  const auto best = bestStudioInvestment(game(), titleMoneyIndex(game()));
  ASSERT_TRUE(best);
  EXPECT_EQ(best->returnText, "0%");
}

TEST_F(StudioFinancialsTest, ReturnsRoundAnExactHalfToEven) {
  // 12.5 goes down to 12 and 2.5 down to 2, while 13.5 goes up to 14; negative ratios keep their
  // sign.
  for (const auto& [ratio, text] : {std::pair{0.125, "12%"}, std::pair{0.135, "14%"}, std::pair{-0.4, "-40%"},
                                    std::pair{0.0, "0%"}, std::pair{0.025, "2%"}}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(returnPercentText(ratio), text);
  }
}

class SnapshotTest : public StudioFinancialsTest {
 protected:
  // Adds film 7 with a 2,000,000 budget and the given studio equity and investor dollars; every
  // snapshot test reads this id.
  void addTitle(std::int64_t type, double equity, double invested) {
    Film film = studioFilm(7, type, 2'000'000.0, "Harbour");
    film.equityPercentage = equity;
    film.equityDollarsInvested = invested;
    game().allFilmList.push_back(film);
  }
  // Adds a cast member of film 7 whose royalty share feeds the cast ownership row, whatever the
  // reply code.
  void addCast(double royalty, std::int64_t reply) {
    CastMember member;
    member.filmId = 7;
    member.royaltyPercentage = royalty;
    member.typeOfResponse = reply;
    game().allCastMembers.push_back(member);
  }
};

TEST_F(SnapshotTest, AFilmPageCountsTheStudiosOwnPayoutsAndSplitsTheOwnership) {
  addTitle(kFeatureFilm, 70.0, 400'000.0);
  addCast(5.0, 2);
  addCast(5.0, 3);  // a declined offer's royalty still counts
  addCast(0.0, 2);
  game().allBoxOfficeList = {gross(7, 6'000'000.0), gross(7, 1'000'000.0)};
  game().allEquityPayouts = {payout(7, 1'800'000.0, 3), payout(7, 200'000.0, 4), payout(7, 50.0, 1)};
  Budget budget;
  budget.filmId = 7;
  budget.totalBudget = 2'000'000.0;
  budget.capitalRaised = 400'000.0;
  // Capital spent is the budget less the capital raised: 2,000,000 − 400,000 = 1,600,000. The
  // studio return prints as 25%, which fits (1,800,000 + 200,000 − 1,600,000) / 1,600,000.
  game().allBudgets = {budget};

  const auto snapshot = studioFinancialSnapshot(game(), 7, kFeatureFilm);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->header, "Harbour");
  EXPECT_EQ(snapshot->budget, "$2,000,000 BUDGET");
  EXPECT_EQ(snapshot->captions[0], " Box Office (Total)");
  EXPECT_EQ(snapshot->captions[3], " Box Office (Studio)");
  EXPECT_EQ(snapshot->values,
            (std::vector<std::string>{"$7,000,000", "$200,000", "$0", "$1,800,000", "$200,000", "$400,000"}));
  EXPECT_EQ(snapshot->totalProfit, 0.0);
  EXPECT_EQ(snapshot->capitalSpent, "$1,600,000");
  // Ownership splits into 70% studio, 10% cast from royalties of 5 + 5 + 0, and the remaining 20%
  // investors.
  EXPECT_EQ(snapshot->ownership, " 70%");
  ASSERT_TRUE(snapshot->ownershipRows);
  EXPECT_EQ(snapshot->ownershipRows->first.caption, " 10% Cast Ownership");
  EXPECT_EQ(snapshot->ownershipRows->first.value, "$200,000");
  EXPECT_EQ(snapshot->ownershipRows->second.caption, " 20% Investor Ownership");
  EXPECT_EQ(snapshot->ownershipRows->second.value, "$400,000");
  EXPECT_EQ(returnPercentText(snapshot->totalReturn), "0%");
  EXPECT_EQ(returnPercentText(snapshot->studioReturn), "25%");
  EXPECT_EQ(snapshot->returnCaption, " RETURN");
}

TEST_F(SnapshotTest, ASeriesPageTakesItsLicenceAndAnUnsoldSeasonShowsSyndicationAlone) {
  addTitle(kTelevisionSeries, 100.0, 0.0);
  addCast(5.0, 2);  // wholly owned: no cast row whatever the offers
  game().allEquityPayouts = {payout(7, 300'000.0, 4)};
  auto snapshot = studioFinancialSnapshot(game(), 7, kTelevisionSeries);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->header, "Harbour S2");
  EXPECT_EQ(snapshot->captions[0], " License (Total)");
  EXPECT_EQ(snapshot->values[0], "$0");
  EXPECT_EQ(snapshot->values[3], "$0");
  // With no licence, this figure fits the studio payout less the budget: 300,000 − 2,000,000 =
  // −1,700,000.
  EXPECT_EQ(snapshot->values[2], "-$1,700,000");
  EXPECT_EQ(snapshot->capitalSpent, "$0");  // no budget record
  ASSERT_TRUE(snapshot->ownershipRows);
  // Full studio ownership keeps the pair of ownership rows, but with empty captions.
  EXPECT_EQ(snapshot->ownershipRows->first.caption, "");
  EXPECT_EQ(snapshot->ownershipRows->second.caption, "");
  EXPECT_EQ(snapshot->returnCaption, " TOTAL RETURN");

  // The sale of 1.0 brings the total to 3,000,001, which prints as $3,000,000. The last value fits
  // 3,000,000 + 300,000 − 2,000,000 = 1,300,000.
  game().allContentSales = {sale(7, 3'000'000.0), sale(7, 1.0)};
  snapshot = studioFinancialSnapshot(game(), 7, kTelevisionSeries);
  EXPECT_EQ(snapshot->values[0], "$3,000,000");
  EXPECT_EQ(snapshot->values[3], "$3,000,000");
  EXPECT_EQ(snapshot->values[5], "$1,300,000");
}

TEST_F(SnapshotTest, OwnershipRowsFollowTheInvestorAndCastShares) {
  struct Case {
    double equity;
    double royalty;
    std::string row2, row3;
    bool unchanged;
  };
  // Studio and cast shares are weighed against 100. 90 + 10 leaves no investor share, so only a
  // cast row appears, and 80 + 0 leaves 20% for investors. 95 + 10 goes past 100, and the snapshot
  // then has no ownership rows. 99.5 leaves 0.5, printed as 0%.
  for (const Case& c : {Case{90.0, 10.0, " 10% Cast Ownership", "", false},
                        Case{80.0, 0.0, " 20% Investor Ownership", "", false}, Case{95.0, 10.0, "", "", true},
                        Case{99.5, 0.0, " 0% Investor Ownership", "", false}}) {
    SCOPED_TRACE(c.equity);
    game().allFilmList.clear();
    game().allCastMembers.clear();
    addTitle(kFeatureFilm, c.equity, 0.0);
    if (c.royalty > 0) addCast(c.royalty, 0);
    const auto snapshot = studioFinancialSnapshot(game(), 7, kFeatureFilm);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(!snapshot->ownershipRows, c.unchanged);
    if (snapshot->ownershipRows) {
      EXPECT_EQ(snapshot->ownershipRows->first.caption, c.row2);
      EXPECT_EQ(snapshot->ownershipRows->second.caption, c.row3);
    }
  }
}

TEST_F(SnapshotTest, NoFilmNoSnapshotAndACapitalOfZeroReturnsZero) {
  EXPECT_FALSE(studioFinancialSnapshot(game(), 7, kFeatureFilm));
  addTitle(kFeatureFilm, 50.0, 2'000'000.0);  // investors paid the whole budget
  game().allEquityPayouts = {payout(7, 10.0, 3)};
  const auto snapshot = studioFinancialSnapshot(game(), 7, kFeatureFilm);
  ASSERT_TRUE(snapshot);
  // With capital spent at 0 the return is 0 rather than a division, while the 10 paid out still
  // counts as profit.
  EXPECT_EQ(snapshot->studioReturn, 0.0);
  EXPECT_EQ(snapshot->studioProfit, 10.0);
}

}  // namespace
}  // namespace lumora::testing
