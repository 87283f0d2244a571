/*
 * UI tests for the review site, the new-release page and the talk-show promotion, each reached
 * through the screens a player taps. The fixture fixes the locale and week 11 and saves three
 * films: features released in weeks 10 and 4, and a series released in week 10. Their metascores
 * put the two features' critic scores far apart. Each test drives the harness by outlet name and
 * checks labels, images, rows or layout.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>

#include "../../database/DatabaseTestRecords.hpp"
#include "app/GameStoryboard.hpp"
#include "career/reviews_awards/screens/FilmPromotionViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextView.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora::testing {
namespace {

// The review site, the new releases and the talk show as the running game reaches them.
class ReviewScreensTest : public ::testing::Test {
 protected:
  ReviewScreensTest() : ui(registerGameScreens) {
    setCurrentLocale("en_US");
    GameState& state = ui.state();
    state.myName = "Sam Lee";
    state.enterPlayerDetails = 1;
    state.weekNumber = 11;
    state.weekNumberForTracking = 11;
    Film night = careerFilm(8, "Night Shift");
    night.imbdMetascore = 90;  // n: 95.4
    night.weekReleased = 10;
    Film moon = careerFilm(9, "Moon Dust");
    moon.imbdMetascore = 50;  // m: 41
    moon.weekReleased = 4;
    Film series = careerFilm(10, "The Roommates", kTelevisionSeries);
    series.weekReleased = 10;
    // Moon Dust comes first in the list, so the highest-rated pick cannot come from list order
    // alone.
    ui.game().allFilmList = {moon, night, series};
    ui.game().save(ui.game().allFilmList);
  }
  ~ReviewScreensTest() override { setCurrentLocale(""); }

  UiHarness ui;
};

TEST_F(ReviewScreensTest, TheHubOpensTheActorsPageAndItsRowsATitlesPage) {
  ui.show("MovieManagementViewController");
  ui.tap("rottenBananasButton");
  ASSERT_EQ(ui.top()->className(), "RottenBananaViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Sam Lee");
  // Highest and lowest come from the critic scores 95.4 and 41; 95.4 prints truncated as 95%.
  EXPECT_EQ(ui.text("highestRatedTitleLabel"), "Night Shift (2026)");
  EXPECT_EQ(ui.text("highestRatedScoreLabel"), "95%");
  EXPECT_EQ(ui.text("lowestRatedTitleLabel"), "Moon Dust (2026)");
  EXPECT_EQ(ui.find<ImageView>("lowestRatedImage")->imageName(), "spoiledBanana.png");
  // The movie filter lists the two features and the TV filter only the series.
  EXPECT_EQ(outletRows(ui.find("filmographyTableView")).size(), 2u);
  ui.tap("tvButton");
  EXPECT_EQ(outletRows(ui.find("filmographyTableView")).size(), 1u);
  ui.tap("movieButton");

  // The row's look before and after the tap is compared pixel by pixel; the tap must leave it
  // unchanged.
  const QImage untapped = ui.rowLook("filmographyTableView", 0);
  ui.tapRow("filmographyTableView", 0);
  EXPECT_EQ(shareOfPixelsChanged(untapped, ui.rowLook("filmographyTableView", 0)), 0)
      << "the list marks no row";
  ASSERT_EQ(ui.top()->className(), "RottenBananaDetailViewController");
  // Row 0 is Night Shift, the best-rated film, and its id is what the details page reads.
  EXPECT_EQ(ui.game().selection.selectedReviewFilmId, 8);
  EXPECT_EQ(ui.text("criticScoreLabel"), "95%");
  EXPECT_EQ(ui.text("criticReviewCountLabel"), "41 Reviews");
  // The audience count shows as 10,000+, and each collection holds five reviews.
  EXPECT_EQ(ui.text("audienceReviewCountLabel"), "10,000+ Reviews");
  EXPECT_EQ(ui.find<CollectionView>("criticCollectionView")->numberOfItems(0), 5);
  EXPECT_EQ(ui.find<CollectionView>("audienceCollectionView")->numberOfItems(0), 5);
}

TEST_F(ReviewScreensTest, AStaleSelectionLeavesTheTitlesPageAsLaidOut) {
  // 404 matches no film, so the details page keeps the texts and empty lists it was laid out with.
  ui.game().selection.selectedReviewFilmId = 404;
  ui.show("RottenBananaDetailViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Reviews");
  EXPECT_EQ(ui.text("criticScoreLabel"), "");
  EXPECT_EQ(ui.find<CollectionView>("criticCollectionView")->numberOfItems(0), 0);
}

TEST_F(ReviewScreensTest, AHeadshotThatIsNoImageLeavesTheLayoutsPicture) {
  // These bytes do not decode as an image, so the profile keeps its placeholder picture.
  ui.game().set(&GameState::headshotImage, PlistData{0x01, 0x02, 0x03});
  ui.show("RottenBananaViewController");
  EXPECT_EQ(ui.find<ImageView>("profileImageView")->imageName(), "profilePlaceholder.png");
}

TEST_F(ReviewScreensTest, TheReleaseButtonOpensTheNewReleasePageWithZigzaggingVerdicts) {
  auto* summary = dynamic_cast<WeeklySummaryViewController*>(ui.show("WeeklySummaryViewController"));
  ASSERT_NE(summary, nullptr);
  // The action is called directly, and the harness is settled so the pushed page is on top before
  // it is read.
  summary->newReleaseButtonAction();
  ui.settle();
  ASSERT_EQ(ui.top()->className(), "NewReleaseViewController");
  const std::string page = ui.text("titleLabel");
  // Night Shift and The Roommates, both released in week 10, appear with the better rated first.
  // Moon Dust, released in week 4, does not appear.
  EXPECT_LT(page.find("NIGHT SHIFT"), page.find("THE ROOMMATES"));  // best rated first
  EXPECT_EQ(page.find("MOON DUST"), std::string::npos);

  QTextDocument document;
  // The attributed text is laid into a QTextDocument so each paragraph's alignment can be read.
  ui.find<Label>("titleLabel")->attributedText().fillDocument(document, QFont(), Qt::white, Qt::AlignLeft);
  std::vector<Qt::Alignment> verdictAlignments;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    // Verdict paragraphs are recognised by their first character, the given symbol or a double
    // quote; all other blocks are ignored.
    if (text.startsWith(QChar(0x2605)) || text.startsWith('"'))
      verdictAlignments.push_back(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
  }
  // Six verdict paragraphs are expected, the first three aligned right, left and right in turn.
  ASSERT_EQ(verdictAlignments.size(), 6u);
  EXPECT_EQ(verdictAlignments[0], Qt::AlignRight);
  EXPECT_EQ(verdictAlignments[1], Qt::AlignLeft);
  EXPECT_EQ(verdictAlignments[2], Qt::AlignRight);
}

TEST_F(ReviewScreensTest, PromotingAWrappedRoleOpensTheTalkShowAndTheAnswerBecomesAQuote) {
  Audition role;
  role.filmId = 8;
  role.title = "Night Shift";
  role.funnelStage = kStageWrapped;
  role.isPrincipal = 1;
  role.weekReleased = 20;
  role.hypeRating = 10.0;
  ui.game().allAuditionList = {role};
  // The detail screen finds the role by its selected audition id, 8.
  ui.game().selection.selectedAuditionId = 8;
  ui.state().totalEnergyAvailable = 100;
  ui.show("AuditionDetailViewController");
  ui.tap("rehearseBoostButton");
  ASSERT_EQ(ui.top()->className(), "FilmPromotionViewController");
  // Starting the promotion costs 25 energy before the talk show opens.
  EXPECT_EQ(ui.state().totalEnergyAvailable, 75);
  auto* show = ui.top<FilmPromotionViewController>();
  // The hype is read back from the screen because it comes from an unscripted draw; the label
  // carries no boost part.
  const std::int64_t hype = show->totalHype;
  EXPECT_EQ(ui.text("hypeAmountLabel"), "+" + std::to_string(hype) + " HYPE");

  // Return closes the keyboard and enters nothing.
  TextView* answer = ui.find<TextView>("textView");
  answer->typeText("I loved every minute");
  // Return is sent as a real key press to check that it closes the keyboard instead of adding a
  // line.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(answer, &enter);
  EXPECT_EQ(answer->textValue(), "I loved every minute");
  EXPECT_FALSE(answer->isFirstResponder());

  ui.tap("answerButton");
  EXPECT_EQ(ui.top()->className(), "AuditionDetailViewController");
  EXPECT_EQ(ui.state().imbdQuotes.at(8), "[on Night Shift (2026)] I loved every minute");
  // The stored hype rises by exactly the drawn hype, with no boost added.
  EXPECT_DOUBLE_EQ(ui.game().allAuditionList[0].hypeRating, 10.0 + double(hype));
  EXPECT_EQ(ui.game().allAuditionList[0].promoteHypeCount, 1);
}

TEST_F(ReviewScreensTest, PagesShowLongTextsLegibly) {
  // fillWithLongTexts lengthens the game's texts. The extra film reuses the first audition's title
  // and the player's name, so the review and promotion pages show those long texts.
  fillWithLongTexts(ui.game());
  Film longest = careerFilm(11, ui.game().allAuditionList.front().title);
  longest.weekReleased = 10;
  longest.characterName = ui.state().myName;
  longest.numMetascoreRatings = 3;
  ui.game().allFilmList.push_back(longest);
  ui.game().selection.selectedReviewFilmId = 11;
  ui.game().selection.selectedAuditionIndex = 0;
  for (const char* screen : {"RottenBananaViewController", "RottenBananaDetailViewController",
                             "NewReleaseViewController", "FilmPromotionViewController"}) {
    ViewController* shown = ui.show(screen);
    ASSERT_NE(shown, nullptr) << screen;
    // Every problem the audit reports goes into the failure message, one per line, under the
    // screen's name.
    const std::vector<std::string> problems = auditLayout(*shown, ui.window());
    std::string report;
    for (const std::string& problem : problems) report += "  " + problem + "\n";
    EXPECT_TRUE(problems.empty()) << screen << ":\n" << report;
  }
}

}  // namespace
}  // namespace lumora::testing
