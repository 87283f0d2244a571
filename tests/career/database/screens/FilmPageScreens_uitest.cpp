/*
 * Checks the title page and its sub-pages for the seeded career. It covers a feature film, its
 * sequel, a TV series and a commercial. It also covers rating a title, box office by territory,
 * the all-time chart and titles with missing data. openTitle sets the selected film id and shows
 * the detail controller; ids 1, 2, 3 and 5 are those seeded titles, and 99 matches none. Tests
 * read outlet texts and table rows, and follow taps that segue to further screens or raise alerts
 * answered through the harness.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/database/DatabaseCareer.hpp"
#include "career/database/DatabaseContent.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/database/screens/ImbdCastTableViewCell.hpp"
#include "career/database/screens/ImbdFilmDetailViewController.hpp"
#include "career/database/screens/Top250MoviesTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class FilmPageScreensTest : public ::testing::Test {
 protected:
  FilmPageScreensTest() : ui([](Storyboard& board) { registerDatabaseRoutes(board); }) {
    setCurrentLocale("en_US");
    seedCareer(game());
  }
  ~FilmPageScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }
  std::vector<std::string> rows(const std::string& table) { return outletRows(ui.find(table)); }
  // The page shows whatever selectedFilmId holds when it is shown.
  void openTitle(std::int64_t filmId) {
    game().selection.selectedFilmId = filmId;
    ui.show("ImbdFilmDetailViewController");
  }
  bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  UiHarness ui;
};

TEST_F(FilmPageScreensTest, AFeatureFilmsPage) {
  openTitle(1);
  EXPECT_EQ(ui.text("headerLabel"), "The Last Human");
  EXPECT_EQ(ui.text("movieHeaderDetailLabel"), "The Last Human\n2025  PG-13  2h 5m");
  EXPECT_EQ(ui.text("categoryButton1"), "Drama");
  // One genre, so the second category button is hidden.
  EXPECT_TRUE(ui.find("categoryButton2")->isHidden());
  EXPECT_EQ(ui.text("ratingLabel"), "7.5/10\n12,345");
  EXPECT_EQ(ui.text("metaScoreLabel"), "68");
  EXPECT_EQ(ui.text("metaScoreSubtitleLabel"), "Metscore\n41 critics");
  EXPECT_EQ(ui.text("metacriticFeaturedReviewTitleLabel"), "Metscore (based on 41 reviews)");
  EXPECT_EQ(ui.text("topBilledCastLabel"), "TOP BILLED CAST");
  EXPECT_EQ(ui.text("movieDescriptionLabel"), "A story.");
  EXPECT_EQ(ui.text("awardsSubtitleLabel"),
            "Best Performance by an Actor in a Leading Role\n1 wins & 1 nominations");
  EXPECT_EQ(ui.text("quoteLabel"), "Quotes\n[on The Last Human (2025)] I loved every minute.");
  EXPECT_TRUE(contains(ui.text("userReviewSectionRatingLabel"), " 7.5/10"));
  EXPECT_EQ(ui.text("featuredReviewLabel"),
            "Featured Review\nA bold and brave...\nA bold and brave film that soars.");
  EXPECT_EQ(ui.text("boxOfficeLabel"),
            "Budget: $2,500,000\nOpening Weekend:  $60,000,000 (US)\nGross:  $400,000,000 (US)\n"
            "Worldwide Gross:  $600,000,000\n");

  // 600,000,000 worldwide sits below every fixed row with as much or more.
  const auto& table = topGrossingFilmsTable();
  const auto above = std::count_if(table.begin(), table.end(),
                                   [](const MovieRecord& r) { return r.worldwide >= 600'000'000; });
  // The rank is one past that count, so with no row at or above it the title would read #1.
  EXPECT_EQ(ui.text("topMovieLabel"), "#" + std::to_string(above + 1));

  EXPECT_EQ(rows("castTableView"), (std::vector<std::string>{"Alex Reed\nLead • Rosa", "Dana Hill\nDirector ",
                                                             "Sam Ortiz\nWriter "}));
  auto* castTable = ui.find<TableView>("castTableView");
  // Row 0 is the player's own credit, shown with role and character.
  auto* me = dynamic_cast<ImbdCastTableViewCell*>(castTable->cellForRow({0, 0}));
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->castImage->imageName(), "castIcon.png");  // no headshot bought yet
}

TEST_F(FilmPageScreensTest, TheSequelsFranchiseLineAndAnUnreleasedTitle) {
  openTitle(2);
  // The sequel's description gains a franchise line with its ordinal, built from the first film's
  // title.
  EXPECT_EQ(ui.text("movieDescriptionLabel"), "A story.\n\n2nd movie in the The Last Human franchise.");
  // With no gross yet, the sequel is left unranked and its figures read $0.
  EXPECT_EQ(ui.text("topMovieLabel"), "Unranked");
  EXPECT_EQ(ui.text("boxOfficeLabel"),
            "Budget: $2,500,000\nOpening Weekend:  $0 (US)\nGross:  $0 (US)\nWorldwide Gross:  $0\n");
  EXPECT_EQ(ui.text("awardsSubtitleLabel"), "No Awards\n0 wins & 0 nominations");
}

TEST_F(FilmPageScreensTest, RatingTheTitleOnceUpdatesThePage) {
  openTitle(1);
  EXPECT_TRUE(contains(ui.text("ratingButton"), " Rate this"));
  ui.tap("ratingButton");
  EXPECT_EQ(ui.text("rateTitleLabel"), "How would you rate The Last Human?");
  // Rating before picking a star raises an alert instead of saving.
  ui.tap("rateButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⭐️ Choose a Rating! ⭐️");
  EXPECT_EQ(ui.alert()->message, "\nYou need to choose a rating first.");
  ui.answer("👍");
  ui.tap("starButton7");
  // The last star tapped wins: 7 then 3 leaves 3, with stars up to 3 filled and from 4 on empty.
  ui.tap("starButton3");
  EXPECT_EQ(ui.text("rateNumberLabel"), "3");
  EXPECT_EQ(ui.find<Button>("starButton3")->systemImage(), "star.fill");
  EXPECT_EQ(ui.find<Button>("starButton4")->systemImage(), "star");
  ui.tap("rateButton");
  EXPECT_EQ(game().allFilmList[0].myRating, 3.0);
  // The rating is written to myRating and the film list is saved to the store.
  EXPECT_TRUE(ui.store().hasKey("saveAllFilmList"));
  // Back on the page, without reloading it.
  ASSERT_NE(ui.top<ImbdFilmDetailViewController>(), nullptr);
  EXPECT_EQ(ui.find<Button>("ratingButton")->title(), " 3/10");
  EXPECT_EQ(ui.find<Button>("ratingButton")->systemImage(), "star.fill");
  const auto segues = ui.segues().size();
  ui.tap("ratingButton");  // rated: the button does nothing
  EXPECT_EQ(ui.segues().size(), segues);
}

TEST_F(FilmPageScreensTest, BoxOfficeByTerritoryAndTheAllTimeChart) {
  game().allBoxOfficeList[2].openingWeekend = 10'000'000;  // ties the United Kingdom
  openTitle(1);
  ui.tap("boxOfficeButton");
  EXPECT_EQ(ui.text("headerLabel"), "Box Office: The Last Human (2025)");
  EXPECT_EQ(ui.text("budgetLabel"), "BUDGET");
  EXPECT_EQ(ui.text("budgetDetailLabel"), "$2,500,000 (estimated)");
  // With equal $10,000,000 openings the United Kingdom stays ahead of Japan; the domestic figure
  // leads both lists.
  EXPECT_EQ(rows("openingWeekendTableView"),
            (std::vector<std::string>{"$60,000,000 (Domestic)", "$10,000,000 (United Kingdom)",
                                      "$10,000,000 (Japan)"}));
  EXPECT_EQ(rows("boxOfficeGrossTableView"),
            (std::vector<std::string>{"$400,000,000 (Domestic)", "$150,000,000 (United Kingdom)",
                                      "$50,000,000 (Japan)"}));
  ui.dismiss();

  ui.tap("topMovieButton");
  auto* chart = ui.find<TableView>("topMoviesTableView");
  ASSERT_EQ(chart->numberOfRows(0), 201);
  EXPECT_EQ(ui.text("openingWeekendByCountryLabel"), "TOP 250");
  EXPECT_EQ(ui.text("worldwideTitleLabel"), "WORLDWIDE");
  bool found = false;
  // Scrolls to every row so each cell is built, then checks that the player's title is drawn in
  // gold with its worldwide gross.
  for (int r = 0; r < chart->numberOfRows(0); ++r) {
    auto* cell = dynamic_cast<Top250MoviesTableViewCell*>(chart->scrollToItem({0, r}));
    if (cell->moveRecordTitleLabel->text() != "The Last Human") continue;
    found = true;
    EXPECT_EQ(cell->moveRecordTitleLabel->textColor(), QColor::fromRgbF(0.96f, 0.77f, 0.10f));
    EXPECT_EQ(cell->movieRecordLabel->text(), "$600,000,000");
  }
  EXPECT_TRUE(found);
}

TEST_F(FilmPageScreensTest, ASeriesViewingAndItsEpisodes) {
  openTitle(3);
  // A series shows viewers and hours where a film shows grosses.
  EXPECT_EQ(ui.text("boxOfficeLabel"),
            "Budget: $12,000,000\nPremiere:  2.5M viewers\nHours Viewed:  4,100,000 hours\nTotal Viewers:  "
            "2.5M viewers\n");
  EXPECT_EQ(ui.text("awardsSubtitleLabel"), "Nominated for 1 Emme\n0 wins & 1 nominations");
  ui.tap("boxOfficeButton");
  EXPECT_EQ(ui.text("headerLabel"), "Ratings: The Roommates (2025)");
  EXPECT_EQ(ui.text("openingWeekendByCountryLabel"), "SEASON 1 VIEWERSHIP");
  EXPECT_EQ(ui.text("budgetDetailLabel"), "$12,000,000 (estimated)");
  const std::vector<std::string> episodes = rows("imbdEpisodeRatingTableView");
  ASSERT_EQ(episodes.size(), 5u);
  EXPECT_EQ(episodes[0], "S1 Premiere |  2,500,000");
  // Each episode's percent compares it with the row above: 2,000,000 against 2,500,000 is -20.0%,
  // and the first premiere has no figure.
  EXPECT_TRUE(contains(episodes[1], "S1 Episode 2 | -20.0% ")) << episodes[1];
  EXPECT_TRUE(contains(episodes[1], " 2,000,000")) << episodes[1];
  EXPECT_TRUE(contains(episodes[2], "S1 Episode 3 | +10.0% ")) << episodes[2];
  // The change carries across seasons, so season 2's premiere is measured against season 1's last
  // episode.
  EXPECT_TRUE(contains(episodes[3], "S2 Premiere | -9.1% ")) << episodes[3];
  EXPECT_TRUE(contains(episodes[4], "S2 Episode 2 | +30.0% ")) << episodes[4];
}

TEST_F(FilmPageScreensTest, ACommercialHasNoBoxOfficePage) {
  openTitle(5);
  EXPECT_TRUE(contains(ui.text("boxOfficeLabel"), "This film did not have a theatrical release."));
  // A commercial's box office button raises an alert instead of opening the box office page.
  ui.tap("boxOfficeButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎞 No Theatrical Release 🎞");
  EXPECT_EQ(ui.alert()->message,
            "\nThis film was not released in theatres and does not have any box office data.");
  ui.answer("👍");
  // Answering the alert leaves the detail page on top.
  EXPECT_NE(ui.top<ImbdFilmDetailViewController>(), nullptr);
}

TEST_F(FilmPageScreensTest, MissingPiecesShowNothingInsteadOfFailing) {
  game().allFilmList[2].genres.clear();
  game().allFilmList[2].featuredReviews.clear();
  // Clearing season 1's premiere views turns the premiere figure into 0 and leaves season 1 with
  // no episode rows.
  game().allRatings[0].premiereViews.clear();
  openTitle(3);
  EXPECT_TRUE(ui.find("categoryButton1")->isHidden());
  // With no featured review, the label keeps its title followed by two empty lines.
  EXPECT_EQ(ui.text("featuredReviewLabel"), "Featured Review\n\n");
  EXPECT_TRUE(contains(ui.text("boxOfficeLabel"), "Premiere:  0 viewers\n"));
  ui.tap("boxOfficeButton");
  EXPECT_EQ(rows("imbdEpisodeRatingTableView").size(), 2u);  // only season 2 has episodes

  // A title that is gone: the page keeps its layout texts and its buttons still work.
  ui.dismiss();
  openTitle(99);
  // Id 99 matches no film, so the button keeps its layout title.
  EXPECT_EQ(ui.find<Button>("ratingButton")->title(), "Rate this");
  ui.tap("boxOfficeButton");
  // The box office page still opens, with no territory rows for the missing title.
  EXPECT_EQ(rows("openingWeekendTableView").size(), 0u);
  EXPECT_EQ(ui.text("headerLabel"), "Filmography: Alex Reed");
}

}  // namespace
}  // namespace lumora::testing
