/*
 * Drives the weekly chart screens, reached from the profile or shown directly. It covers the
 * weekend box office list, the TV hours chart stepped back week by week, and the Popular list that
 * the switch button toggles to. Every test starts from the seeded career with the en_US locale.
 * Rows are compared as whole lines of text, and the empty-chart label is checked both for whether
 * it is visible and for the reason it gives.
 */
#include <gtest/gtest.h>

#include "career/database/DatabaseCareer.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/database/screens/TopBoxOfficeWeekendTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/View.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class ChartScreensTest : public ::testing::Test {
 protected:
  ChartScreensTest() : ui([](Storyboard& board) { registerDatabaseRoutes(board); }) {
    setCurrentLocale("en_US");
    seedCareer(game());
  }
  ~ChartScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }
  // Returns the table's rows as strings, one per row, as built by outletRows.
  std::vector<std::string> rows(const std::string& table) { return outletRows(ui.find(table)); }
  bool hidden(const char* outlet) { return ui.find(outlet)->isHidden(); }

  UiHarness ui;
};

TEST_F(ChartScreensTest, LastWeekendsBoxOffice) {
  BoxOffice opener = boxOfficeRow(9, 0, 4'000'000, 4'000'000, "Fresh Out");
  opener.weekNumberForTracking = 59;
  // The extra entry is tracked in week 59, the week this list shows, so it joins the seeded title
  // there.
  game().allBoxOfficeList.push_back(opener);
  ui.show("ImbdViewController");
  ui.tap("weekendBoxOfficeButton");
  // The label folds the tracked week into a 52-week year: 59 - 52 = 7.
  EXPECT_EQ(ui.text("lastWeekLabel"), "Last Weekend (Week 7)");
  EXPECT_EQ(rows("topBoxOfficeWeekendTableView"),
            (std::vector<std::string>{"Fresh Out | $4M | $4M", "The Last Human | $2.3M | $600M"}));
  auto* table = ui.find<TableView>("topBoxOfficeWeekendTableView");
  auto* first = dynamic_cast<TopBoxOfficeWeekendTableViewCell*>(table->cellForRow({0, 0}));
  auto* second = dynamic_cast<TopBoxOfficeWeekendTableViewCell*>(table->cellForRow({0, 1}));
  // The first row gets a light grey background and the second plain white.
  EXPECT_EQ(first->boxOfficeView->layer().backgroundColor, QColor::fromRgbF(0.96f, 0.96f, 0.96f));
  EXPECT_EQ(second->boxOfficeView->layer().backgroundColor, QColor(Qt::white));

  game().allBoxOfficeList.clear();
  game().state.weekNumber = 1;
  ui.show("TopBoxOfficeWeekendViewController");
  // With the current week at 1, the previous week wraps to 52 instead of 0.
  EXPECT_EQ(ui.text("lastWeekLabel"), "Last Weekend (Week 52)");
  EXPECT_TRUE(rows("topBoxOfficeWeekendTableView").empty());
}

TEST_F(ChartScreensTest, TelevisionChartWeekByWeekAndThePopularList) {
  ui.show("ImbdViewController");
  ui.tap("topTenRatingsButton");
  EXPECT_EQ(ui.text("lastWeekLabel"), "LAST WEEK");
  const std::vector<std::string> lastWeek = rows("topTenRatingsTableView");
  ASSERT_EQ(lastWeek.size(), 1u);
  // +25% is this week's 1,500,000 against the week before's 1,200,000: 1.5 / 1.2 = 1.25.
  EXPECT_EQ(lastWeek[0], "The Roommates: S2 | +25% 1,500,000");
  EXPECT_TRUE(hidden("emptyChartLabel"));

  ui.feedback().clear();
  ui.tap("nextWeekButton");  // already the newest week: nothing at all
  EXPECT_EQ(ui.feedback().hapticImpacts, 0);
  ui.tap("previousWeekButton");
  // Stepping back bounces the pressed button and relabels the week.
  EXPECT_EQ(ui.feedback().bounceCount("previousWeekButton"), 1);
  EXPECT_EQ(ui.text("lastWeekLabel"), "2 WEEKS AGO");
  // Two weeks ago, the row shows the hours with no change figure beside them.
  EXPECT_EQ(rows("topTenRatingsTableView"), (std::vector<std::string>{"The Roommates: S2 | 1,200,000"}));
  for (int i = 0; i < 3; ++i) ui.tap("previousWeekButton");
  EXPECT_EQ(ui.text("lastWeekLabel"), "5 WEEKS AGO");
  // Five weeks back the series has no tracked hours, so the table is empty.
  EXPECT_TRUE(rows("topTenRatingsTableView").empty());
  // An empty week says why: the chart ranks the player's own series alone.
  EXPECT_FALSE(hidden("emptyChartLabel"));
  EXPECT_EQ(ui.text("emptyChartLabel"),
            "This chart ranks your own series.\nNone of yours was watched that week.");

  // Every title released before this week and more popular than 5.
  for (Film& film : game().allFilmList) {
    // The -2.5% on the top row is the point difference 40 - 42.5, not a ratio of the two values.
    film.currentPopularity = 40;
    film.lastWeekPopularity = 42.5;
  }
  ui.tap("switchButton");
  EXPECT_EQ(ui.text("descriptionLabel"), "Popular");
  EXPECT_EQ(ui.text("lastWeekLabel"), "THIS WEEK");
  EXPECT_EQ(ui.text("tvShowLabel"), "MEDIA");
  EXPECT_EQ(ui.text("hoursViewedLabel"), "POPULARITY");
  // The Popular side shows only this week, so the week stepper is hidden.
  EXPECT_TRUE(ui.find("previousWeekButton")->isHidden());
  EXPECT_TRUE(hidden("emptyChartLabel"));
  const std::vector<std::string> popular = rows("topTenRatingsTableView");
  ASSERT_EQ(popular.size(), 3u);
  EXPECT_EQ(popular[0].rfind("The Last Human | -2.5% 40.0% ", 0), 0u) << popular[0];
  EXPECT_EQ(popular[1].rfind("The Roommates: S1 | ", 0), 0u) << popular[1];

  ui.tap("switchButton");  // back to the week still chosen
  EXPECT_EQ(ui.text("descriptionLabel"), "TV (English)");
  EXPECT_EQ(ui.text("hoursViewedLabel"), "HOURS VIEWED");
  // The chart side keeps the week chosen before the switch, along with that week's empty label.
  EXPECT_EQ(ui.text("lastWeekLabel"), "5 WEEKS AGO");
  EXPECT_FALSE(ui.find("previousWeekButton")->isHidden());
  EXPECT_FALSE(hidden("emptyChartLabel"));
}

TEST_F(ChartScreensTest, AChartWithNoSeriesYetSaysSo) {
  game().allRatings.clear();
  ui.show("TopTenRatingsViewController");
  EXPECT_TRUE(rows("topTenRatingsTableView").empty());
  EXPECT_FALSE(hidden("emptyChartLabel"));
  EXPECT_EQ(ui.text("emptyChartLabel"), "This chart ranks your own series.\nNone of yours has aired yet.");
}

// An empty "Popular" side says why, as the chart does: nothing released yet (a new game), or
// nothing released popular enough; the line goes once a title is listed.
TEST_F(ChartScreensTest, AnEmptyPopularListSaysWhy) {
  // Copy of the seeded films, restored before each case so the edits don't pile up.
  const std::vector<Film> films = game().allFilmList;
  // Each case applies the same edit to every film and names the line expected, or no line when a
  // title should be listed; a popularity of exactly 5 does not count as more popular than 5.
  struct Case {
    const char* what;
    std::function<void(Film&)> change;
    std::string line;
  } cases[] = {
      {"nothing released", [](Film& film) { film.weekReleased = 100; },
       "This list ranks your own films and series.\nNone of yours has been released yet."},
      {"released, none popular", [](Film& film) { film.currentPopularity = 5; },
       "This list ranks your own films and series.\nNone of yours is popular enough this week."},
      {"one listed", [](Film& film) { film.currentPopularity = 40; }, ""},
  };
  for (const Case& c : cases) {
    game().allFilmList = films;
    for (Film& film : game().allFilmList) c.change(film);
    ui.show("TopTenRatingsViewController");
    ui.tap("switchButton");
    // A listed row and a visible label exclude each other: an expected line means no rows and a
    // shown label.
    EXPECT_EQ(rows("topTenRatingsTableView").empty(), !c.line.empty()) << c.what;
    EXPECT_EQ(hidden("emptyChartLabel"), c.line.empty()) << c.what;
    if (!c.line.empty()) {
      EXPECT_EQ(ui.text("emptyChartLabel"), c.line) << c.what;
    }
  }
  game().allFilmList.clear();  // a new game
  ui.show("TopTenRatingsViewController");
  ui.tap("switchButton");
  EXPECT_EQ(ui.text("emptyChartLabel"),
            "This list ranks your own films and series.\nNone of yours has been released yet.");
  ui.tap("switchButton");  // the chart's own line again
  // Only the chart's first line is fixed; its second line varies with the chart's data, as the
  // tests above show.
  EXPECT_EQ(ui.text("emptyChartLabel").rfind("This chart ranks your own series.", 0), 0u);
}

TEST_F(ChartScreensTest, TheRatingsChartShowsTheGamesOwnNetwork) {
  ui.show("TopTenRatingsViewController");
  EXPECT_EQ(ui.find<ImageView>("imageView")->imageName(), "metflix");
}

TEST_F(ChartScreensTest, ASeasonWithHoursMissingForTheWeekIsLeftOut) {
  game().allRatings[1].hoursWatched.pop_back();  // tracked in week 59 without its hours
  ui.show("TopTenRatingsViewController");
  // The current week's row is dropped rather than shown without hours, while the week before still
  // lists the season.
  EXPECT_TRUE(rows("topTenRatingsTableView").empty());
  ui.tap("previousWeekButton");
  EXPECT_EQ(rows("topTenRatingsTableView"), (std::vector<std::string>{"The Roommates: S2 | 1,200,000"}));
}

}  // namespace
}  // namespace lumora::testing
