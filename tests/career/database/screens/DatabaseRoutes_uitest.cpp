/*
 * Walks the database screens through the full game storyboard rather than the database routes
 * alone. It checks that the career hub and the audition detail lead to the right controllers. The
 * fixture seeds a career and sets enterPlayerDetails to 1 before any screen is shown. Each step
 * taps an outlet and asserts the top controller's class name before reading its labels.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "career/database/DatabaseCareer.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// The database as the running game reaches it: from the career hub and the audition detail.
class DatabaseRoutesTest : public ::testing::Test {
 protected:
  DatabaseRoutesTest() : ui(registerGameScreens) {
    setCurrentLocale("en_US");
    seedCareer(ui.game());
    ui.game().state.enterPlayerDetails = 1;
  }
  ~DatabaseRoutesTest() override { setCurrentLocale(""); }

  UiHarness ui;
};

TEST_F(DatabaseRoutesTest, FromTheCareerHubToATitlesBoxOffice) {
  ui.show("MovieManagementViewController");
  ui.tap("imbdButton");
  ASSERT_EQ(ui.top()->className(), "ImbdViewController");
  EXPECT_EQ(ui.text("imbdNameLabel"), "Alex Reed\nActor");
  ui.tap("filmographyButton");
  // Row 4 of the five-credit filmography, sorted most recent first, is the seeded feature The Last
  // Human.
  ui.tapRow("imbdTableView", 4);
  ASSERT_EQ(ui.top()->className(), "ImbdFilmDetailViewController");
  EXPECT_EQ(ui.text("headerLabel"), "The Last Human");
  ui.tap("boxOfficeButton");
  ASSERT_EQ(ui.top()->className(), "ImbdBoxOfficeDetailViewController");
  EXPECT_EQ(outletRows(ui.find("openingWeekendTableView")).front(), "$60,000,000 (Domestic)");
  // Dismissing the box office page returns to the film page, whose chart button opens the all-time
  // list.
  ui.dismiss();
  ui.tap("topMovieButton");
  EXPECT_EQ(ui.top()->className(), "Top250MoviesViewController");
}

TEST_F(DatabaseRoutesTest, FromTheAuditionDetailToTheRenewalNegotiation) {
  Audition first;
  first.filmId = 3;
  first.title = "The Roommates";
  first.seasonNumber = 1;
  first.parentSeriesFilmId = -1;
  first.payment = 100'000;
  first.budget = 1'000'000;
  first.funnelStage = kStageWrapped;
  Audition renewed = first;
  renewed.filmId = 30;
  renewed.seasonNumber = 2;
  renewed.parentSeriesFilmId = 3;
  renewed.payment = 110'000;
  renewed.budget = 1'500'000;
  renewed.funnelStage = kStageBooked;
  renewed.weekToWork = 80;
  renewed.directorName = "Dana Hill";
  // The booked second season links to the wrapped first season through parentSeriesFilmId, and
  // selecting it routes the negotiate button to the renewal screen.
  ui.game().allAuditionList = {first, renewed};
  ui.game().selection.selectedAuditionId = 30;
  ui.game().state.totalEnergyAvailable = 100;

  ui.show("AuditionDetailViewController");
  ui.tap("negotiateButton");
  ASSERT_EQ(ui.top()->className(), "RenewalNegotiationViewController");
  EXPECT_EQ(ui.text("percentageLabel"), "136% Chance");
  // Queues two zero draws for the negotiation roll, which here yields the success alert.
  ui.random().ints({0, 0});
  ui.tap("negotiateButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🤝 Success! ✅");
  ui.answer("👍");
  EXPECT_EQ(ui.game().allAuditionList[1].didNegotiate, 1);
  // The attempt takes 75 energy from the 100 set above and marks the second season as negotiated.
  EXPECT_EQ(ui.game().state.totalEnergyAvailable, 25);
}

}  // namespace
}  // namespace lumora::testing
