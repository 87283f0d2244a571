/*
 * UI tests that reach the award pages the way the game does. The weekly summary's award button
 * opens the awards show for the current week, and a financial hub opens the achievements list
 * through the goToAchievements segue. The fixture registers the game's screens, then a probe
 * screen under the FinancialViewController name. It fixes the locale and player name so texts
 * compare exactly. addNomination appends winning award records straight to the game's award list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameStoryboard.hpp"
#include "career/reviews_awards/screens/AchievementTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

// The award pages as the running game reaches them: the weekly summary's award button and the
// financial hub's achievement button (a stand-in hub).
class AwardScreensTest : public ::testing::Test {
 protected:
  AwardScreensTest()
      : ui([this](Storyboard& board) {
          registerGameScreens(board);
          // Registered after the game's screens, so this probe screen is what the name opens.
          board.registerScreen("FinancialViewController", Storyboard::PlainFactory([this] {
                                 auto hub = std::make_unique<ProbeViewController>(journal);
                                 // Tapping the probe's action button performs goToAchievements.
                                 hub->onAction = [](ProbeViewController& screen) {
                                   screen.performSegue("goToAchievements");
                                 };
                                 return std::unique_ptr<ViewController>(std::move(hub));
                               }));
        }) {
    setCurrentLocale("en_US");
    ui.state().enterPlayerDetails = 1;
    ui.state().myName = "Sam Lee";
  }
  // The locale is reset so later tests do not inherit en_US.
  ~AwardScreensTest() override { setCurrentLocale(""); }

  void addNomination(std::int64_t id, std::int64_t category, const std::string& name, std::int64_t year) {
    Award award{};
    award.id = id;
    award.awardOptionId = category;
    // Categories up to 6 are marked as film type 0 and higher ones as type 1; only categories 0
    // and 7 are used here.
    award.filmType = category <= 6 ? 0 : 1;
    award.nameOfAward = category == 0 ? "Actor in a Leading Role" : "Outstanding Drama Series";
    award.name = name;
    award.filmTitle = "Night Shift";
    award.yearAwarded = year;
    award.isWinner = 1;
    award.otherNomineeNames = {"Ann Bell"};
    award.otherNomineeFilm = {"Rival Film"};
    ui.game().allMovieAwards.push_back(award);
  }

  std::vector<std::string> journal;
  UiHarness ui;
};

TEST_F(AwardScreensTest, TheSummaryOpensTheShowOfItsWeek) {
  struct Case {
    std::int64_t week;
    std::int64_t year;
    const char* button;
    const char* show;
    const char* line;
  };
  // Week 4 opens the Oskars and week 8 the Emmes, and the ordinal in the header follows the year:
  // 2028 gives 100th and 2059 gives 111th. Button titles end with a space.
  const Case cases[] = {{4, 2028, "OSKAR NOMINATIONS ", "OSKARS", "100TH OSKARS NOMINATIONS ANNOUNCED"},
                        {8, 2059, "EMME NOMINATIONS ", "EMMES", "111TH EMME NOMINATIONS ANNOUNCED"}};
  for (const Case& c : cases) {
    ui.state().weekNumber = c.week;
    ui.state().yearNumber = c.year;
    ui.state().awardId = 44;
    // Clearing the list on each pass keeps the first case's awards out of the second.
    ui.game().allMovieAwards.clear();
    addNomination(1, 0, "Sam Lee", c.year);
    addNomination(2, 7, "Dee Rector", c.year);
    ui.show("WeeklySummaryViewController");
    EXPECT_EQ(ui.find<Button>("awardButton")->title(), c.button);
    ui.tap("awardButton");
    ASSERT_EQ(ui.top()->className(), "MovieAwardViewController");
    EXPECT_EQ(ui.text("awardTitleLabel"), c.show);
    EXPECT_EQ(ui.text("headerLabel"), c.line);
    const std::string nominations = ui.text("descriptionLabel");
    // Each show lists only its own category: the Oskar page shows the category 0 winner and the
    // other nominee, the Emme page only the category 7 winner. Category and nominee names are
    // upper-cased, film titles are not, and a blank line separates nominees.
    if (c.week == 4) {
      EXPECT_EQ(nominations,
                "\nACTOR IN A LEADING ROLE\nNOMINEES\nSAM LEE\nNight Shift\n\nANN BELL\nRival Film\n");
    } else {
      EXPECT_EQ(nominations, "\nOUTSTANDING DRAMA SERIES\nNOMINEES\nDEE RECTOR\nNight Shift\n");
    }
    // Opening the show leaves the stored awardId at the 44 set in state.
    EXPECT_EQ(ui.store().integerForKey("awardId"), 44);
    ui.dismiss();
  }
}

TEST_F(AwardScreensTest, TheFinancialHubOpensTheAchievementsAllGreyForANewPlayer) {
  ui.show("FinancialViewController");
  ui.tap("actionButton");
  ASSERT_EQ(ui.top()->className(), "AchievementsViewController");
  // A new player has none of the 61 achievements, so the first row is greyed with its check mark
  // hidden.
  EXPECT_EQ(ui.text("achievementHeaderLabel"), "Achieved 0 of 61");
  auto* table = ui.find<TableView>("achievementTableView");
  ASSERT_EQ(table->numberOfRows(0), 61);
  auto* first = dynamic_cast<AchievementTableViewCell*>(table->cellForRow({0, 0}));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->titleLabel->text(), "Showreel");
  EXPECT_EQ(first->titleLabel->textColor(), toQColor(palette::mutedGrey));
  EXPECT_TRUE(first->checkmarkLabel->isHidden());
}

TEST_F(AwardScreensTest, ACompletedAchievementIsGoldWithItsCheckMark) {
  // A showreel score of 31 completes the first two achievements but not the third, which asks for
  // 60 or more.
  ui.state().showreelScore = 31;
  ui.show("AchievementsViewController");
  EXPECT_EQ(ui.text("achievementHeaderLabel"), "Achieved 2 of 61");
  auto* table = ui.find<TableView>("achievementTableView");
  for (int row : {0, 1}) {
    auto* cell = dynamic_cast<AchievementTableViewCell*>(table->cellForRow({0, row}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->descriptionLabel->textColor(), toQColor(palette::achievementGold)) << row;
    EXPECT_FALSE(cell->checkmarkLabel->isHidden()) << row;
  }
  auto* third = dynamic_cast<AchievementTableViewCell*>(table->cellForRow({0, 2}));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->descriptionLabel->text(), "Create a showreel with a minimum rating of 60+");
  EXPECT_TRUE(third->checkmarkLabel->isHidden());
}

}  // namespace
}  // namespace lumora::testing
