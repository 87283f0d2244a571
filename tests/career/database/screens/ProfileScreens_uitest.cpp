/*
 * Checks the actor profile and the pages it opens over the seeded career. It covers the summary
 * labels, the latest credits and awards, and row taps that select a title and segue to its page.
 * It also covers the awards, quotes, full filmography and biography pages, and a career with
 * nothing in it. Selection fields on the game carry state between screens. Tapping a row sets
 * selectedFilmId, and showSelectedFilmAwardsOnly decides whether the awards page lists the
 * player's awards or one title's.
 */
#include <gtest/gtest.h>

#include "career/database/DatabaseCareer.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/database/screens/ImbdFilmDetailViewController.hpp"
#include "career/database/screens/ImbdViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class ProfileScreensTest : public ::testing::Test {
 protected:
  ProfileScreensTest() : ui([](Storyboard& board) { registerDatabaseRoutes(board); }) {
    setCurrentLocale("en_US");
    seedCareer(game());
  }
  ~ProfileScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }
  // Returns each row as one string built by outletRows.
  std::vector<std::string> rows(const std::string& table) { return outletRows(ui.find(table)); }

  UiHarness ui;
};

TEST_F(ProfileScreensTest, TheProfileShowsTheActorsRealHistory) {
  ui.show("ImbdViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Alex Reed");
  EXPECT_EQ(ui.text("imbdNameLabel"), "Alex Reed\nActor");
  EXPECT_EQ(ui.text("imbdAboutDescriptionLabel"),
            "Alex Reed was born in 2005 and was always interested in acting. ");
  EXPECT_EQ(ui.text("birthdayLabel"), "Born: 2005");
  EXPECT_EQ(ui.text("knownForTitleLabel"), "KNOWN FOR");
  EXPECT_EQ(ui.text("quoteLabel"), "Quotes\n[on The Last Human (2025)] I loved every minute.");
  // These counts cover the whole career: the film page shows 1 nomination for The Last Human,
  // while this shows 2, the series' Emme included.
  EXPECT_EQ(ui.text("awardsSubtitleLabel"),
            "Best Performance by an Actor in a Leading Role\n1 wins & 2 nominations");

  // The three latest credits, commercials left out.
  const std::vector<std::string> credits = rows("imbdTableView");
  ASSERT_EQ(credits.size(), 3u);
  // A title not yet released shows its production status where a released one shows its year.
  EXPECT_EQ(credits[0], "Dust Road\nFeature Film\nIn Development  PG-13  2h 5m\nRosa");
  EXPECT_EQ(credits[1], "The Last Human 2\nFeature Film\nPost-production  PG-13  2h 5m\nRosa");
  // A series credit names its season and shows its rating, year, certificate and episode length.
  EXPECT_NE(credits[2].find("The Roommates\nTV Series (2026) Season 2\n"), std::string::npos) << credits[2];
  EXPECT_NE(credits[2].find(" 7.5  2026  TV-14  45m\nRosa"), std::string::npos) << credits[2];

  const std::vector<std::string> awards = rows("awardTableView");
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0],
            "Oskar [Winner] (2026)\nBest Performance by an Actor in a Leading Role\nThe Last Human (2025)");
  EXPECT_EQ(awards[1],
            "Emme [Nominee] (2026)\nBest Performance by an Outstanding Lead Actor\nThe Roommates (2025)");
}

TEST_F(ProfileScreensTest, RowsOpenTheirTitlesPage) {
  ui.show("ImbdViewController");
  // Award row 1 is the Emme for The Roommates, so its page opens with film id 3.
  ui.tapRow("awardTableView", 1);
  EXPECT_EQ(game().selection.selectedFilmId, 3);
  ASSERT_NE(ui.top<ImbdFilmDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("headerLabel"), "The Roommates");
  ui.dismiss();
  ui.tapRow("imbdTableView", 1);
  EXPECT_EQ(game().selection.selectedFilmId, 2);
  // Segues are recorded as source, identifier and destination.
  EXPECT_EQ(ui.segues().back(), "ImbdViewController -goToFilmDetail-> ImbdFilmDetailViewController");
}

TEST_F(ProfileScreensTest, AwardsListOfThePlayerAndOfOneTitle) {
  ui.show("ImbdViewController");
  game().selection.showSelectedFilmAwardsOnly = 1;
  ui.tap("awardButton");
  // The profile's award button clears the one-title flag, so the page lists every award the player
  // has.
  EXPECT_EQ(game().selection.showSelectedFilmAwardsOnly, 0);
  EXPECT_EQ(ui.feedback().bounceCount("awardButton"), 1);
  EXPECT_EQ(ui.text("headerLabel"), "Awards");
  EXPECT_EQ(ui.text("subHeaderLabel"), "Alex Reed");
  EXPECT_EQ(rows("imbdAllAwardTableView").size(), 2u);
  ui.dismiss();

  ui.tapRow("imbdTableView", 2);  // the series' second season has no award
  ui.tap("awardButton");
  // Opened from a title's page, the button sets the flag and the sub-header names that season.
  EXPECT_EQ(game().selection.showSelectedFilmAwardsOnly, 1);
  EXPECT_EQ(ui.text("subHeaderLabel"), "The Roommates Season 2 (2026)");
  EXPECT_TRUE(rows("imbdAllAwardTableView").empty());
}

TEST_F(ProfileScreensTest, QuotesPageListsEveryQuoteTrimmed) {
  game().state.imbdQuotes[3] = "  Second quote  \n";
  ui.show("ImbdViewController");
  ui.tap("quoteButton");
  EXPECT_EQ(ui.text("headerLabel"), "Quotes: Alex Reed");
  // The seeded quote plus the added one; each is trimmed of outer spaces and newlines and ends
  // with one newline in its row.
  EXPECT_EQ(ui.text("quoteCountLabel"), "2 Quotes");
  EXPECT_EQ(
      rows("quoteTableView"),
      (std::vector<std::string>{"[on The Last Human (2025)] I loved every minute.\n", "Second quote\n"}));
}

TEST_F(ProfileScreensTest, FullFilmographyCountsAndOpensTitles) {
  ui.show("ImbdViewController");
  ui.tap("filmographyButton");
  EXPECT_EQ(ui.text("headerLabel"), "Filmography: Alex Reed");
  // Commercials are counted apart from Film/TV credits and left out of the ACTOR count.
  EXPECT_EQ(ui.text("numberOfTitlesLabel"), "5 Film/TV, 1 Commercial Credits\nSorted by Most Recent");
  EXPECT_EQ(ui.text("actorTitleLabel"), "ACTOR (5)");
  const std::vector<std::string> credits = rows("imbdTableView");
  ASSERT_EQ(credits.size(), 5u);
  // The full list shows the series as one credit spanning its years with an episode count, unlike
  // the per-season row on the profile.
  EXPECT_NE(credits[3].find("The Roommates\nTV Series (2025 - 2026)\n"), std::string::npos) << credits[3];
  EXPECT_NE(credits[3].find(" 7.5  2025 8eps  TV-14  45m"), std::string::npos) << credits[3];
  ui.tapRow("imbdTableView", 0);  // still in development: its page opens all the same
  // Dust Road is film 6.
  EXPECT_EQ(game().selection.selectedFilmId, 6);
  EXPECT_EQ(ui.text("headerLabel"), "Dust Road");
}

TEST_F(ProfileScreensTest, WritingTheBiographyRefreshesTheOpenPages) {
  ui.show("ImbdViewController");
  ui.tap("biographyButton");
  EXPECT_EQ(ui.text("headerLabel"), "Mini Biography: Alex Reed");
  EXPECT_EQ(ui.text("aboutLabel"), "Alex Reed was born in 2005 and was always interested in acting.");
  ui.tap("editButton");
  // The editor starts empty even though the biography label shows the default text.
  EXPECT_EQ(ui.find<TextView>("textField")->textValue(), "");
  ui.tap("saveButton");  // an empty text is not saved, but the editor still closes
  EXPECT_EQ(game().state.aboutDescription, "");
  EXPECT_EQ(ui.text("headerLabel"), "Mini Biography: Alex Reed");

  ui.tap("editButton");
  ui.type("textField", "Born on stage.\nRaised on set 🎬");
  ui.tap("saveButton");
  // The saved text, newline and emoji included, goes to the store and shows on the biography page
  // at once.
  EXPECT_EQ(ui.store().stringForKey("aboutDescription"), "Born on stage.\nRaised on set 🎬");
  EXPECT_EQ(ui.text("aboutLabel"), "Born on stage.\nRaised on set 🎬");
  ui.dismiss();
  // Dismissing back to the profile shows the new text without reopening the profile.
  EXPECT_EQ(ui.text("imbdAboutDescriptionLabel"), "Born on stage.\nRaised on set 🎬");
}

TEST_F(ProfileScreensTest, AnEmptyCareer) {
  game().allFilmList.clear();
  game().allMovieAwards.clear();
  game().state.imbdQuotes.clear();
  ui.show("ImbdViewController");
  EXPECT_TRUE(rows("imbdTableView").empty());
  // With no films, awards or quotes, each section shows its placeholder text.
  EXPECT_EQ(ui.text("quoteLabel"), "Quotes\nNo quotes to display...");
  EXPECT_EQ(ui.text("awardsSubtitleLabel"), "No Awards\n0 wins & 0 nominations");
}

}  // namespace
}  // namespace lumora::testing
