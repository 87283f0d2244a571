#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/UiHarness.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora::testing {
namespace {

class StudioScreensTest : public ::testing::Test {
 protected:
  StudioScreensTest() : ui(registerGameScreens) {
    setCurrentLocale("en_US");
    GameState& state = ui.state();
    state.enterPlayerDetails = 1;
    state.myName = "Ada Vance";
    state.totalCashAvailable = 8'000'000.0;
    state.weekNumberForTracking = 200;
    state.weekNumber = 44;
    state.yearNumber = 2029;
  }
  ~StudioScreensTest() override { setCurrentLocale(""); }

  int rows(const char* table) { return ui.find<TableView>(table)->numberOfRows(0); }

  UiHarness ui;
};

TEST_F(StudioScreensTest, ARichActorFoundsLaunchesFindsAndRenewsATitle) {
  ui.show("MovieManagementViewController");
  ui.tap("button10");
  ASSERT_EQ(ui.top()->className(), "CreateMovieStudioViewController");
  EXPECT_EQ(ui.text("costToLaunchLabel"), "$5,000,000");
  ui.type("createStudioTextField", "  lantern pictures ");
  ui.type("createSloganTextField", "Made to last");
  ui.tap("logoButton2");
  ui.tap("createButton");
  EXPECT_EQ(ui.top()->className(), "MovieManagementViewController");
  EXPECT_EQ(ui.state().myStudioName, "Lantern Pictures");
  EXPECT_EQ(ui.state().myStudioLogo, "studioOption2.png");
  EXPECT_DOUBLE_EQ(ui.state().totalCashAvailable, 3'000'000.0);

  ui.tap("button10");
  ASSERT_EQ(ui.top()->className(), "MovieStudioHomeViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Lantern Pictures");
  EXPECT_EQ(ui.text("equipmentCostLabel1"), "$25,000");
  EXPECT_TRUE(ui.find<Button>("chooseRenewalButton")->isHidden());

  // A bought screenplay: the first catalogue row, confirmed.
  ui.tap("chooseScreenplayButton");
  ASSERT_EQ(ui.top()->className(), "ChooseScreenplayViewController");
  EXPECT_EQ(rows("chooseScreenplayTableView"), 5);
  ui.tapRow("chooseScreenplayTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 Purchase Screenplay? 🎭");
  ui.answer("Yes");
  EXPECT_EQ(ui.top()->className(), "MovieStudioHomeViewController");
  ASSERT_EQ(ui.game().allAuditionList.size(), 1u);
  EXPECT_LT(ui.state().totalCashAvailable, 3'000'000.0);
  // The home shows the cash and the title of the purchase it reappears after.
  EXPECT_EQ(ui.text("totalCashAvailableLabel"),
            "CASH AVAILABLE: " + kit::wholeCurrencyFormatter().format(ui.state().totalCashAvailable));
  EXPECT_EQ(ui.text("contentSubLabel"), "1 in development");

  ui.tap("button1");
  ASSERT_EQ(ui.top()->className(), "MovieStudioPortfolioViewController");
  EXPECT_EQ(rows("movieStudioPortfolioTableView"), 1);
  ui.dismiss();

  // Once it is out, the home offers its renewal.
  Audition& title = ui.game().allAuditionList[0];
  title.funnelStage = 3;
  title.weekReleased = 190;
  Film film;
  film.filmId = title.filmId;
  ui.game().allFilmList.push_back(film);
  ui.dismiss();
  ui.tap("button10");
  ASSERT_FALSE(ui.find<Button>("chooseRenewalButton")->isHidden());
  ui.tap("chooseRenewalButton");
  ASSERT_EQ(rows("chooseScreenplayTableView"), 1);
  ui.tapRow("chooseScreenplayTableView", 0);
  ASSERT_EQ(ui.top()->className(), "EditRenewalViewController");
  ui.tap("createButton");
  EXPECT_EQ(ui.top()->className(), "ChooseScreenplayViewController");
  ASSERT_EQ(ui.game().allAuditionList.size(), 2u);
  EXPECT_EQ(ui.game().allAuditionList[1].isContinued, 1);
}

// A renewal's long title and its " (In Development)" are read whole, at a caption's size or more:
// they once shrank to 6 pixels and were still cut.
TEST_F(StudioScreensTest, ALongTitleInDevelopmentIsReadWhole) {
  Audition title{};
  title.filmId = 7001;
  title.isPrincipal = 2;
  title.typeOfFilm = 1;
  title.seasonNumber = 1;
  title.parentSeriesFilmId = -1;
  title.title = longestCatalogueTitle();
  title.genres = {"Drama"};
  title.directorName = "Ada Vance";
  title.description = "A story told once.";
  ui.game().allAuditionList.push_back(title);
  ui.game().selection.screenplayChooserMode = 1;
  ui.show("ChooseScreenplayViewController");
  ASSERT_EQ(rows("chooseScreenplayTableView"), 1);
  Label* label = nullptr;  // the row's
  for (Label* shown : ui.top()->findChildren<Label*>())
    if (shown->objectName() == "titleLabel") label = shown;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), longestCatalogueTitle() + " (In Development)");
  EXPECT_EQ(label->drawnText(), label->text());
  EXPECT_TRUE(QRectF(label->rect()).adjusted(-1, -1, 1, 1).contains(label->textRect()));
  EXPECT_GE(TextSize::Small * label->fittingScale(), TextSize::Caption - 0.01);
}

TEST_F(StudioScreensTest, TheTopLevelHidesItsButtonAtOnceAndAnAbandonedTitleOpensNothing) {
  ui.state().isStudioLaunched = 1;
  ui.state().studioCamera = 19;
  ui.show("MovieStudioHomeViewController");
  ui.tap("button3");
  EXPECT_EQ(ui.state().studioCamera, 20);
  EXPECT_TRUE(ui.find<Button>("button3")->isHidden());
  EXPECT_EQ(ui.alert(), nullptr);

  Audition abandoned;
  abandoned.isPrincipal = 2;
  abandoned.funnelStage = -1;
  abandoned.genres = {"Drama"};
  ui.game().allAuditionList.push_back(abandoned);
  ui.show("MovieStudioPortfolioViewController");
  ui.tapRow("movieStudioPortfolioTableView", 0);
  EXPECT_EQ(ui.top()->className(), "MovieStudioPortfolioViewController");
}

}  // namespace
}  // namespace lumora::testing
