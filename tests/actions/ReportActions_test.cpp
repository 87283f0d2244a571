/*
 * Checks that each report screen's load action succeeds with a value, copies the row named by its
 * choice into the selection, and writes nothing to the save. A fixture builds a studio with a
 * released series and two stakes of the player's, one of them not yet filmed. It records every key
 * written, through both the store's and the game's write observers, in `written`. A parameterized
 * test runs each report with its choice, and two further tests cover empty and unreadable choices
 * and the unfilmed stake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "money/AngelInvestments.hpp"
#include "money/MoneyActions.hpp"
#include "money/Statements.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// These ids are film ids and, written as text, the choices sent below: "4242" for the series and
// "77" for the filmed stake.
constexpr std::int64_t kSeries = 4242;  // a released series of the studio
constexpr std::int64_t kStake = 77;     // a stake in a released film
constexpr std::int64_t kPitched = 78;   // a stake whose film is not made yet

// Every title is at funnel stage 3 and released in week 10, long before tracking week 200.
// isPrincipal is passed in: 2 for the studio's series, 0 for the player's stakes.
Audition title(std::int64_t filmId, std::int64_t type, std::int64_t isPrincipal) {
  Audition a;
  a.filmId = filmId;
  a.typeOfFilm = type;
  a.isPrincipal = isPrincipal;
  a.title = "Title " + std::to_string(filmId);
  a.funnelStage = 3;
  a.weekReleased = 10;
  a.budget = 2'000'000.0;
  a.equityPercentage = 60.0;
  return a;
}

// Only the series and the filmed stake get a Film record; kPitched has none.
Film film(std::int64_t filmId, std::int64_t type) {
  Film f;
  f.filmId = filmId;
  f.typeOfFilm = type;
  f.title = "Title " + std::to_string(filmId);
  f.weekReleased = 10;
  f.yearReleased = 2025;
  f.budget = 2'000'000.0;
  f.currentPopularity = 80.0;
  f.equityPercentage = 60.0;
  return f;
}

// A studio with a released series, and two stakes of the player's, one of them filmed.
class ReportActions {
 protected:
  ReportActions() {
    Game& game = t.game;
    game.state.weekNumberForTracking = 200;
    game.state.isStudioLaunched = 1;
    game.allAuditionList = {title(kSeries, kTelevisionSeries, 2), title(kStake, kFeatureFilm, 0),
                            title(kPitched, kFeatureFilm, 0)};
    // Week 400 lies after tracking week 200, so this stake's film is not out yet.
    game.allAuditionList[2].weekReleased = 400;
    game.allFilmList = {film(kSeries, kTelevisionSeries), film(kStake, kFeatureFilm)};
    // Both observers feed one list, so any store key or game key written during a load makes
    // `written` non-empty and fails the test.
    t.store->setWriteObserver([this](const std::string& key) { written.push_back(key); });
    game.observeWrites([this](std::string_view key) { written.emplace_back(key); });
  }
  // Unhooks both observers before the members go, since their lambdas capture this.
  ~ReportActions() {
    t.store->setWriteObserver(nullptr);
    t.game.observeWrites(nullptr);
  }

  TestGame t;
  std::vector<std::string> written;
};

struct ReportCase {
  const char* name;
  const ActionEntry* action;
  std::string choice;
  std::int64_t Selection::*selected;  // the selection the screen reads; none for a list
  std::int64_t expected;
};

// gtest calls this to print a parameter, so a failing case shows its name instead of raw bytes.
void PrintTo(const ReportCase& c, std::ostream* out) {
  *out << c.name;
}

class ReportActionsTest : public ReportActions, public ::testing::TestWithParam<ReportCase> {};

// A report's load shows what its screen shows, takes the row tapped from its choice (so a logged
// run plays it again) and writes nothing to the save.
TEST_P(ReportActionsTest, ShowsTakesTheRowFromItsChoiceAndWritesNothing) {
  const ReportCase& c = GetParam();
  const ActionOutcome outcome = runAction(t.game, *c.action, c.choice);
  ASSERT_TRUE(outcome.verdict) << outcome.verdict.message;
  EXPECT_TRUE(outcome.hasValue());
  // List reports pass no selection member; for them only the verdict, the value and the empty
  // write list are checked.
  if (c.selected) {
    EXPECT_EQ(t.game.selection.*c.selected, c.expected);
  }
  EXPECT_THAT(written, ::testing::IsEmpty());
}

// A detail's choice is the film id as text. For the sales report it is the section instead: "1"
// selects kSalesSyndication, and "2" is refused in a later test.
INSTANTIATE_TEST_SUITE_P(Loads, ReportActionsTest,
                         ::testing::Values(ReportCase{"overview", &kStudioFinancialsAction, "", nullptr, 0},
                                           ReportCase{"snapshot", &kFinancialSnapshotAction, "4242",
                                                      &Selection::selectedStudioContentFilmId, kSeries},
                                           ReportCase{"syndication list", &kSyndicationListAction, "",
                                                      nullptr, 0},
                                           ReportCase{"syndication detail", &kSyndicationDetailAction, "4242",
                                                      &Selection::selectedSyndicationFilmId, kSeries},
                                           ReportCase{"stakes", &kAngelInvestmentListAction, "", nullptr, 0},
                                           ReportCase{"stake's detail", &kAngelInvestmentDetailAction, "77",
                                                      &Selection::selectedAngelInvestmentFilmId, kStake},
                                           ReportCase{"balance sheet", &kBalanceSheetAction, "", nullptr, 0},
                                           ReportCase{"syndication sales", &kMovieSalesAction, "1",
                                                      &Selection::movieSalesSection, kSalesSyndication},
                                           ReportCase{"royalties", &kRoyaltyReportAction, "", nullptr, 0},
                                           ReportCase{"residuals", &kResidualReportAction, "", nullptr, 0}),
                         [](const auto& test) {
                           // gtest names allow only letters, digits and underscores, so "stake's
                           // detail" becomes "stake_s_detail".
                           std::string name = test.param.name;
                           for (char& ch : name)
                             if (ch == ' ' || ch == '\'') ch = '_';
                           return name;
                         });

class ReportChoiceTest : public ReportActions, public ::testing::Test {};

TEST_F(ReportChoiceTest, TheSnapshotTakesTheTitlesKindAndAnEmptyChoiceKeepsTheRowChosenBefore) {
  Selection& selection = t.game.selection;
  const ActionOutcome shown = runAction(t.game, kFinancialSnapshotAction, "4242");
  EXPECT_EQ(selection.selectedStudioContentType, kTelevisionSeries);
  // given reads the outcome's value as an optional snapshot; it holds one here because 4242 is the
  // series.
  const auto& snapshot = given<std::optional<StudioSnapshot>>(shown);
  ASSERT_TRUE(snapshot);
  EXPECT_TRUE(snapshot->series);

  // Presets the row, as an earlier tap would, so the empty choice that follows shows the row
  // chosen before is kept.
  selection.selectedSyndicationFilmId = kSeries;
  EXPECT_TRUE(runAction(t.game, kSyndicationDetailAction, "").verdict);
  EXPECT_EQ(selection.selectedSyndicationFilmId, kSeries);
  // A choice that is not a number is refused by each detail load.
  for (const ActionEntry* entry :
       {&kFinancialSnapshotAction, &kSyndicationDetailAction, &kAngelInvestmentDetailAction})
    EXPECT_FALSE(runAction(t.game, *entry, "the first row").verdict) << entry->name;
  EXPECT_FALSE(runAction(t.game, kMovieSalesAction, "2").verdict) << "no third sales report";
}

// A stake opens its detail only once its film is made; before, the list says details will follow.
TEST_F(ReportChoiceTest, AStakeWhoseFilmIsNotMadeOpensNoDetail) {
  // The refusal carries kInTheWorksTitle and leaves the selection at 0, its value before; a filmed
  // stake chosen earlier still opens with an empty choice.
  const ActionOutcome refused = runAction(t.game, kAngelInvestmentDetailAction, std::to_string(kPitched));
  EXPECT_EQ(refused.verdict.title, kInTheWorksTitle);
  EXPECT_EQ(t.game.selection.selectedAngelInvestmentFilmId, 0);
  t.game.selection.selectedAngelInvestmentFilmId = kStake;
  EXPECT_TRUE(runAction(t.game, kAngelInvestmentDetailAction, "").verdict);
}

}  // namespace
}  // namespace lumora::testing
