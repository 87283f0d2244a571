/*
 * Checks four report screens: the fame breakdown, the energy breakdown, the career snapshot and
 * the job board. UiHarness builds the game's storyboard and then registers the four hubs again as
 * probes whose action button performs the entry's segue, so each report opens the way the app
 * opens it. Each test shows a screen over scripted state or random draws, then inspects label
 * text, attributed runs, progress bars, visibility, alerts, haptics and stored keys. Some tests
 * also save a screenshot to the temp directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "app/GameStoryboard.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"
#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"
#include "week/screens/EnergyTransparencyViewController.hpp"
#include "week/screens/FameTransparencyViewController.hpp"
#include "week/screens/JobBoardViewController.hpp"
#include "week/screens/SnapshotViewController.hpp"

namespace lumora::testing {
namespace {

// Bar tints expected below: red for the 0.21 and 0.2 bars, green for 250/300 and 0.8.
const Color kRed{0.87, 0.38, 0.38, 1.0};
const Color kGreen{0.43, 0.72, 0.23, 1.0};

// The hubs the report screens open from, as probes whose button performs the entry's segue.
const std::map<std::string, std::string> kEntries = {
    {"MyActingViewController", "goToFameBreakdown"},
    {"FinancialViewController", "goToEnergyBreakdown"},
    {"MovieManagementViewController", "goToCareerSnapshot"},
    {"LifestyleViewController", "goToJobBoard"},
};

class WeekReportsTest : public ::testing::Test {
 protected:
  WeekReportsTest()
      : ui(
            [this](Storyboard& board) {
              auto registerProbes = [&] {
                for (const auto& [hub, segue] : kEntries) {
                  // The segue is captured by value, so each probe keeps its own segue name after
                  // the loop ends.
                  board.registerScreen(hub, Storyboard::PlainFactory([this, id = segue] {
                                         auto probe = std::make_unique<ProbeViewController>(journal);
                                         probe->onAction = [id](ProbeViewController& p) {
                                           p.performSegue(id);
                                         };
                                         return probe;
                                       }));
                }
              };
              // After the game, so a hub the game has built is a probe too.
              registerGameScreens(board);
              registerProbes();
            },
            true) {
    setCurrentLocale("en_US");
  }
  ~WeekReportsTest() override { setCurrentLocale(""); }

  GameState& state() { return ui.game().state; }
  Label* label(const std::string& name) { return ui.find<Label>(name); }
  // A widget that is missing counts as hidden, and visibility is judged relative to the top
  // screen.
  bool shown(const std::string& name) {
    QWidget* widget = ui.find(name);
    return widget && widget->isVisibleTo(ui.top());
  }
  void saveScreenshot(const std::string& name) {
    const QImage shot = ui.screenshot();
    // The screenshot should come out at the phone window's 390 by 844 size.
    EXPECT_EQ(shot.size(), QSize(390, 844));
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QString::fromStdString("lumora-" + name + ".png"))));
  }

  // The 656-point actor: talent 60, fans 21, reviews 75, box office 250, loyalty 240, charity 10.
  void makeRisingStar() {
    Game& game = ui.game();
    for (auto trait : {&GameState::talentTrait1, &GameState::talentTrait2, &GameState::talentTrait3,
                       &GameState::talentTrait4, &GameState::talentTrait5})
      state().*trait = 60;
    state().experiencePoints = 6'000.0;
    state().totalFans = 2'100'000;
    state().philanthropyBonus = 10'000'000.0;
    // The film was released in week 60, forty weeks before the current tracking week of 100.
    state().weekNumberForTracking = 100;
    Film film;
    film.filmId = 1;
    film.typeOfFilm = kFeatureFilm;
    film.isPrincipal = 1;
    film.weekReleased = 60;
    film.budget = 4'000'000.0;
    film.imbdRating = 7.0;
    film.imbdMetascore = 80;
    game.allFilmList.push_back(film);
    BoxOffice gross;
    gross.filmId = 1;
    // A gross of 10,000,000 on a budget of 4,000,000 is the 2.50x multiple shown, or 250 of the
    // bar's 300.
    gross.totalGross = 10'000'000.0;
    game.allBoxOfficeList.push_back(gross);
    Ratings season;
    // The second premiere keeps 800,000 of 1,000,000 viewers, the 80% shown.
    season.premiereViews = {1'000'000.0, 800'000.0};
    game.allRatings.push_back(season);
  }

  std::vector<std::string> journal;
  UiHarness ui;
};

// std::nullopt as the colour means the run must carry no colour of its own.
void expectRun(const TextRun& run, const std::string& text, const std::string& font, double size,
               std::optional<Color> colour) {
  EXPECT_EQ(run.text, text);
  EXPECT_EQ(run.attributes.fontName, font) << text;
  EXPECT_DOUBLE_EQ(run.attributes.fontSize, size) << text;
  EXPECT_EQ(run.attributes.color, colour) << text;
}

// std::map visits hubs in key order, which is why the expected segue log below is sorted by hub
// name.
TEST_F(WeekReportsTest, EachReportOpensFromItsHubAsASheetAndCloses) {
  for (const auto& [hub, segue] : kEntries) {
    ui.show(hub);
    ui.tap("actionButton");
    ASSERT_NE(ui.top(), nullptr);
    EXPECT_NE(ui.top()->className(), hub) << segue;
    EXPECT_TRUE(shown("summaryView"));
    ui.tap("closeButton");
    EXPECT_EQ(ui.top()->className(), hub) << segue;
  }
  EXPECT_EQ(ui.segues(),
            (std::vector<std::string>{
                "FinancialViewController -goToEnergyBreakdown-> EnergyTransparencyViewController",
                "LifestyleViewController -goToJobBoard-> JobBoardViewController",
                "MovieManagementViewController -goToCareerSnapshot-> SnapshotViewController",
                "MyActingViewController -goToFameBreakdown-> FameTransparencyViewController",
            }));
}

TEST_F(WeekReportsTest, TheFameOfARisingStar) {
  makeRisingStar();
  ui.show("FameTransparencyViewController");
  const Color& gold = palette::yellowUI;

  const AttributedString& title = label("titleLabel")->attributedText();
  ASSERT_EQ(title.runs().size(), 2u);
  expectRun(title.runs()[0], "B LIST\n", "Avenir Next Demi Bold", 25, gold);
  expectRun(title.runs()[1], "Rising Star", "Avenir Next Demi Bold", 14, std::nullopt);

  EXPECT_EQ(ui.text("detailLabel1"), "2.50x");
  EXPECT_EQ(ui.text("detailLabel2"), "Recognizable");
  EXPECT_EQ(ui.text("detailLabel4"), "Helper");
  EXPECT_EQ(ui.text("detailLabel5"), "60 Overall");
  EXPECT_EQ(ui.text("detailLabel6"), "80%");
  for (const char* detail : {"detailLabel1", "detailLabel2", "detailLabel4", "detailLabel5", "detailLabel6"})
    EXPECT_EQ(label(detail)->textColor(), toQColor(gold)) << detail;

  const AttributedString& review = label("detailLabel3")->attributedText();
  ASSERT_EQ(review.runs().size(), 2u);
  // An IMDb rating of 7.0 and a metascore of 80 (8.0 out of 10) average to the 7.5 shown.
  expectRun(review.runs()[0], "7.5", "Avenir Next Demi Bold", 13, gold);
  EXPECT_EQ(review.runs()[1].symbolName, "star.fill");
  EXPECT_EQ(review.runs()[1].attributes.color, gold);
  // The star symbol is scaled to 1/1.3 of the text and lowered by 2 points.
  EXPECT_DOUBLE_EQ(review.runs()[1].symbolScale, 1.0 / 1.3);
  EXPECT_DOUBLE_EQ(review.runs()[1].baselineOffset, -2.0);

  struct Bar {
    const char* name;
    double progress;
    Color tint;
  };
  // The 2,100,000 fans read as 21 of 100, reviews of 75 as 0.75, and talent traits of 60 as 0.6;
  // the middle scores are tinted by scoreColor.
  for (const Bar& bar : {Bar{"progressBar1", 250.0 / 300.0, kGreen}, Bar{"progressBar2", 0.21, kRed},
                         Bar{"progressBar3", 0.75, scoreColor(75)}, Bar{"progressBar4", 0.2, kRed},
                         Bar{"progressBar5", 0.6, scoreColor(60)}, Bar{"progressBar6", 0.8, kGreen}}) {
    auto* view = ui.find<ProgressView>(bar.name);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->progress(), bar.progress, 1e-9) << bar.name;
  }
  // The report's own model has to agree with the tint shown on the first bar.
  EXPECT_EQ(ui.top<FameTransparencyViewController>()->report().bars[0].tint, kGreen);
  saveScreenshot("fame-breakdown");
}

TEST_F(WeekReportsTest, ANewActorsFameKeepsThePlaceholders) {
  ui.show("FameTransparencyViewController");
  // Without any films, fans or ratings, the placeholders stay at "-" and the tiers show their
  // lowest names.
  EXPECT_EQ(ui.text("titleLabel"), "D LIST\nUnknown Dreamer");
  for (const char* kept : {"detailLabel1", "detailLabel3", "detailLabel6"})
    EXPECT_EQ(ui.text(kept), "-") << kept;
  EXPECT_EQ(ui.text("detailLabel2"), "Local");
  EXPECT_EQ(ui.text("detailLabel4"), "Helper");
  EXPECT_EQ(ui.text("detailLabel5"), "0 Overall");
  saveScreenshot("fame-breakdown-new-actor");
}

TEST_F(WeekReportsTest, TheFameExplanation) {
  ui.show("FameTransparencyViewController");
  ui.tap("infoButton1");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🧐 FAME 🧐");
  // rfind from position 0 is a starts-with check on the message.
  EXPECT_EQ(ui.alert()->message.rfind("\nHere you can see a breakdown of your fame\n\nBOX OFFICE POWER\n", 0),
            0u);
  EXPECT_NE(ui.alert()->message.find("the multiple is 3. \n\nFILM AND TV REVIEWS\n"), std::string::npos);
  ASSERT_EQ(ui.alert()->actions.size(), 1u);
  ui.answer("👍");
  EXPECT_EQ(ui.alert(), nullptr);
}

TEST_F(WeekReportsTest, ANewActorsEnergy) {
  ui.show("EnergyTransparencyViewController");
  Label* text = label("energyUseLabel");
  EXPECT_EQ(text->text(),
            "ENERGY COSTS (WEEKLY)\n"
            "\nMAX ENERGY LOSS\n"
            "Aging (-1/yr) -0\n"
            "\nMAX ENERGY GAIN\n");
  const std::vector<TextRun>& runs = text->attributedText().runs();
  // Headers are bold at size 20, item names Medium at 15, and loss values bold at 15 in pink.
  ASSERT_EQ(runs.size(), 5u);
  const std::string bold = boldFontName();
  expectRun(runs[0], "ENERGY COSTS (WEEKLY)\n", bold, 20, std::nullopt);
  expectRun(runs[1], "\nMAX ENERGY LOSS\n", bold, 20, std::nullopt);
  expectRun(runs[2], "Aging (-1/yr) ", "Avenir Next Medium", 15, std::nullopt);
  expectRun(runs[3], "-0\n", bold, 15, palette::pinkPaletteUI);
  expectRun(runs[4], "\nMAX ENERGY GAIN\n", bold, 20, std::nullopt);
  EXPECT_EQ(ui.top<EnergyTransparencyViewController>()->fontString, bold);
}

TEST_F(WeekReportsTest, EnergyGainsAreMintAndOlderSystemsUseDemiBold) {
  // The screen picks its font when it is built, so the version is set before showing it and put
  // back right after.
  setPlatformMajorVersion(13);
  state().annualCheckupTotal = 2;
  state().weeklyEnergyCost = 12;
  state().weeklyJobContractRemaining = 3;
  ui.show("EnergyTransparencyViewController");
  setPlatformMajorVersion(17);
  const std::vector<TextRun>& runs = label("energyUseLabel")->attributedText().runs();
  // The job line shows the contract's remaining weeks; the checkup gain is in green, unlike the
  // pink losses.
  ASSERT_EQ(runs.size(), 9u);
  expectRun(runs[1], "Job (3 weeks left) ", "Avenir Next Medium", 15, std::nullopt);
  expectRun(runs[2], "-12\n", "Avenir Next Demi Bold", 15, palette::pinkPaletteUI);
  expectRun(runs[7], "Annual Checkup ", "Avenir Next Medium", 15, std::nullopt);
  expectRun(runs[8], "+2\n", "Avenir Next Demi Bold", 15, palette::greenPaletteUI);
  saveScreenshot("energy-breakdown");
}

TEST_F(WeekReportsTest, TheCareerSnapshotSetsThisYearAgainstLast) {
  Game& game = ui.game();
  state().yearNumber = 2030;
  state().totalFans = 2'100'000;
  auto role = [&](std::int64_t year, std::int64_t stage, const char* title, double rating) {
    Audition audition;
    audition.didAct = 1;
    audition.submittedYear = year;
    audition.workYear = year;
    audition.funnelStage = stage;
    audition.title = title;
    audition.performanceRating = rating;
    game.allAuditionList.push_back(audition);
  };
  // Four submissions in 2029 and two in 2030 give -2, and the one wrapped role in 2030 gives +1
  // booking. One booking out of two submissions is the 50.0% ratio.
  for (int i = 0; i < 4; ++i) role(2029, kStageSubmitted, "", 0);
  role(2030, kStageWrapped, "Paper Moons", 9.1);
  role(2030, kStageSubmitted, "", 0);
  WeeklyEarnings now;
  now.yearNumber = 2030;
  now.sessionEarned = 1'500.0;
  now.residualsEarned = 150.0;
  WeeklyEarnings before;
  before.yearNumber = 2029;
  before.sessionEarned = 1'000.0;
  before.residualsEarned = 200.0;
  // Pay of 1,500 against 1,000 gives +50%; residuals of 150 against 200 give -25%.
  game.allWeeklyEarnings = {now, before};
  BoxOffice lastYear;
  lastYear.year = 2029;
  lastYear.openingWeekend = 2'000'000.0;
  // Only 2029 had an opening weekend, so this year's $0 shows as -100%.
  game.allBoxOfficeList = {lastYear};

  ui.show("SnapshotViewController");
  const std::string bold = boldFontName();
  EXPECT_EQ(ui.text("submissionBookingRatioLabel"), "Booking Ratio: 50.0%");

  const std::vector<TextRun>& submissions = label("totalSubmissionLabel")->attributedText().runs();
  ASSERT_EQ(submissions.size(), 2u);
  expectRun(submissions[0], "-2↓", "Avenir Next Demi Bold", TextSize::Caption, SnapshotViewController::redUIColor);
  expectRun(submissions[1], "2", bold, 18, std::nullopt);

  const std::vector<TextRun>& bookings = label("totalBookingsLabel")->attributedText().runs();
  ASSERT_EQ(bookings.size(), 2u);
  expectRun(bookings[0], "+1↑", "Avenir Next Demi Bold", TextSize::Caption, SnapshotViewController::greenUIColor);
  expectRun(bookings[1], "1", bold, 18, std::nullopt);

  const std::vector<TextRun>& pay = label("totalEarningsLabel")->attributedText().runs();
  ASSERT_EQ(pay.size(), 2u);
  expectRun(pay[0], "+50%", "Avenir Next Demi Bold", TextSize::Caption, SnapshotViewController::greenUIColor);
  expectRun(pay[1], " $1,500", bold, 18, std::nullopt);
  EXPECT_EQ(ui.text("totalResidualLabel"), "-25% $150");

  const std::vector<TextRun>& releases = label("filmsReleasedLabel")->attributedText().runs();
  ASSERT_EQ(releases.size(), 1u) << "no change, no run";
  expectRun(releases[0], "0", bold, 18, std::nullopt);

  EXPECT_EQ(ui.text("bestPerformanceLabel"), "Paper Moons");
  EXPECT_EQ(ui.text("numberOfFansLabel"), "2,100,000");
  EXPECT_EQ(ui.text("biggestOpeningWeekendLabel"), "-100% $0");
  EXPECT_EQ(ui.text("biggestPremiereLabel"), "-") << "no television viewing: not filled";
  saveScreenshot("career-snapshot");
}

TEST_F(WeekReportsTest, AnEmptyBoardSaysSo) {
  // The first draw is the number of openings; with 0, the first panel shows the empty-board title
  // and every other panel and control is hidden.
  ui.random().ints({0});
  ui.show("JobBoardViewController");
  EXPECT_EQ(ui.text("jobTitleLabel1"), "NO JOBS AVAILABLE");
  EXPECT_TRUE(shown("view1"));
  EXPECT_TRUE(shown("jobTitleLabel1"));
  for (const char* hidden : {"jobPayLabel1", "energyCostLabel1", "jobButton1", "lightningBoltButton1",
                             "view2", "view3", "view4", "view5"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  saveScreenshot("job-board-empty");
}

TEST_F(WeekReportsTest, ThreeOpeningsShowThreePanels) {
  // The first draw makes three openings, so panels 4 and 5 stay hidden.
  ui.random().ints({3, 0, 4, 2, 0, 4, 8});
  ui.show("JobBoardViewController");
  for (const char* panel : {"view1", "view2", "view3"}) EXPECT_TRUE(shown(panel)) << panel;
  for (const char* panel : {"view4", "view5"}) EXPECT_FALSE(shown(panel)) << panel;
  EXPECT_EQ(ui.text("jobTitleLabel1"), "BARISTA");
  EXPECT_EQ(ui.text("jobPayLabel1"), "+320/week | 8/week contract");
  EXPECT_EQ(ui.text("energyCostLabel1"), "12 | ");
  EXPECT_EQ(ui.text("jobTitleLabel2"), "RETAIL ASSOCIATE");
  EXPECT_EQ(ui.text("jobPayLabel2"), "+300/week | 4/week contract");
  EXPECT_EQ(ui.text("jobTitleLabel3"), "BABYSITTER");
  EXPECT_EQ(ui.text("energyCostLabel3"), "15 | ");
  EXPECT_TRUE(shown("lightningBoltButton1"));
  auto* board = ui.top<JobBoardViewController>();
  EXPECT_EQ(board->index3, 4);
  EXPECT_EQ(board->contract3, 12);
  saveScreenshot("job-board");
}

TEST_F(WeekReportsTest, SigningADogWalkerAndThenAnotherJob) {
  ui.random().ints({2, 3, 4, 0, 0});
  ui.show("JobBoardViewController");
  EXPECT_EQ(ui.text("jobTitleLabel1"), "DOG WALKER");
  // Signing takes on the job's weekly energy cost, income and eight-week contract, stores the
  // count, and confirms with a checkmark, one haptic and one bounce.
  ui.tap("jobButton1");
  EXPECT_EQ(state().weeklyEnergyCost, 17);
  EXPECT_DOUBLE_EQ(state().weeklyJobIncome, 400.0);
  EXPECT_EQ(state().weeklyJobContractRemaining, 8);
  EXPECT_EQ(ui.store().integerForKey("weeklyJobContractRemaining"), 8);
  EXPECT_EQ(ui.find<Button>("jobButton1")->systemImage(), "checkmark.circle");
  EXPECT_EQ(ui.feedback().hapticImpacts, 1);
  EXPECT_EQ(ui.feedback().bounceCount("jobButton1"), 1);

  // While a contract is running, a second job only brings up this alert: the running terms stay,
  // and the button neither bounces nor shows a check.
  ui.tap("jobButton2");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⏳ Contract Signed ⏳");
  EXPECT_EQ(ui.alert()->message, "\nYou already have an existing contract in place for 8 more week(s).");
  ASSERT_EQ(ui.alert()->actions.size(), 1u);
  EXPECT_EQ(ui.alert()->actions[0].title, "👍");
  ui.answer("👍");
  EXPECT_EQ(state().weeklyEnergyCost, 17) << "the running contract stays";
  EXPECT_EQ(ui.feedback().bounceCount("jobButton2"), 0);
  EXPECT_NE(ui.find<Button>("jobButton2")->systemImage(), "checkmark.circle");
}

}  // namespace
}  // namespace lumora::testing
