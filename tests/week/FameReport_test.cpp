/*
 * Tests fameReport, which builds on the fame breakdown: text for the released-work rows, a talent
 * line, titles, and six bars, each with a fill fraction and a tint. The fixture helpers add
 * principal films released in week 40, before the tracking week of 100, and box-office rows keyed
 * by filmId. boxOfficePowerColor maps a point count to one of four tints.
 */
#include "week/FameReport.hpp"

#include "theme/Theme.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

// The expected tints as red, green, blue and alpha fractions. Tests fall outside src, so they are
// not scanned for colour literals.
const Color kRed{0.87, 0.38, 0.38, 1.0};
const Color kYellow{0.89, 0.76, 0.2, 1.0};
const Color kOrange{0.89, 0.56, 0.2, 1.0};
const Color kGreen{0.43, 0.72, 0.23, 1.0};

class FameReportTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    // With tracking week 100, films released in week 40 count as out.
    state.weekNumberForTracking = 100;
  }
  void addReleasedFilm(std::int64_t filmId, std::int64_t type, double budget, double rating,
                       std::int64_t meta) {
    Film film;
    film.filmId = filmId;
    film.typeOfFilm = type;
    film.isPrincipal = 1;
    film.weekReleased = 40;
    film.budget = budget;
    film.imbdRating = rating;
    film.imbdMetascore = meta;
    game.allFilmList.push_back(film);
  }
  void addGross(std::int64_t filmId, double gross) {
    BoxOffice row;
    row.filmId = filmId;
    row.totalGross = gross;
    game.allBoxOfficeList.push_back(row);
  }
};

TEST_F(FameReportTest, ANewActorHasNoFiguresForTheReleasedWorkRows) {
  const FameReport report = fameReport(game);
  // With no released work, these rows are left empty rather than showing zeros.
  EXPECT_EQ(report.multipleText, "");
  EXPECT_EQ(report.reviewScoreText, "");
  EXPECT_EQ(report.loyaltyText, "");
  EXPECT_EQ(report.talentText, "0 Overall");
  EXPECT_EQ(report.fame.fanTitle, "Local");
  EXPECT_EQ(report.fame.charityTitle, "Helper");
  for (const FameBar& bar : report.bars) {
    EXPECT_DOUBLE_EQ(bar.fraction, 0.0);
    EXPECT_EQ(bar.tint, kRed);
  }
}

// Two principal films with budgets 1M and 3M and 10M of box office over all territories.
TEST_F(FameReportTest, AMultipleOfTwoAndAHalfIsGreenOnTheBoxOfficeScale) {
  addReleasedFilm(1, kFeatureFilm, 1'000'000.0, 0.0, 0);
  addReleasedFilm(2, kFeatureFilm, 3'000'000.0, 0.0, 0);
  addGross(1, 4'000'000.0);
  addGross(2, 5'000'000.0);
  // (4M + 5M + 1M) / (1M + 3M) = 2.5, shown as "2.50x". That is 250 points on a bar that spans
  // 300.
  addGross(2, 1'000'000.0);  // another territory of the same film
  const FameReport report = fameReport(game);
  EXPECT_EQ(report.multipleText, "2.50x");
  EXPECT_DOUBLE_EQ(report.bars[0].fraction, 250.0 / 300.0);
  EXPECT_EQ(report.bars[0].tint, kGreen);
}

TEST_F(FameReportTest, AMultipleJustAboveThreeCountsAs325Points) {
  struct Case {
    double gross;
    const char* text;
    double points;
  };
  // 3.00x keeps 300 points, but 3.01x jumps to 325. The fraction is left above 1.
  for (const Case& c : {Case{3'000'000.0, "3.00x", 300.0}, Case{3'010'000.0, "3.01x", 325.0}}) {
    game.allFilmList.clear();
    game.allBoxOfficeList.clear();
    addReleasedFilm(1, kFeatureFilm, 1'000'000.0, 0.0, 0);
    addGross(1, c.gross);
    const FameReport report = fameReport(game);
    EXPECT_EQ(report.multipleText, c.text);
    EXPECT_DOUBLE_EQ(report.fame.boxOfficePoints, c.points);
    EXPECT_DOUBLE_EQ(report.bars[0].fraction, c.points / 300.0) << "a bar above 1 shows full";
  }
}

TEST_F(FameReportTest, ReviewLoyaltyFansAndCharityFigures) {
  addReleasedFilm(1, kTelevisionSeries, 0.0, 7.0, 80);
  Ratings season;
  season.premiereViews = {1'000'000.0, 800'000.0};
  game.allRatings.push_back(season);
  state.totalFans = 2'100'000;
  state.philanthropyBonus = 75'000'000.0;

  const FameReport report = fameReport(game);
  // (7.0 + 80 / 10) / 2 = 7.5. Loyalty is the last premiere's audience over the first's, 800k / 1M
  // = 80 %.
  EXPECT_EQ(report.reviewScoreText, "7.5");
  EXPECT_EQ(report.loyaltyText, "80%");
  EXPECT_EQ(report.multipleText, "0.00x") << "a series alone earns no box office";
  // 2.1M fans give 21 of 100 points, the review score gives 75 of 100, and 75M of giving reaches
  // charity level 50, which fills its bar.
  EXPECT_DOUBLE_EQ(report.bars[1].fraction, 0.21);
  EXPECT_EQ(report.bars[1].tint, kRed);
  EXPECT_DOUBLE_EQ(report.bars[2].fraction, 0.75);
  EXPECT_EQ(report.bars[2].tint, kOrange);
  EXPECT_EQ(report.charityLevel, 50);
  EXPECT_DOUBLE_EQ(report.bars[3].fraction, 1.0);
  EXPECT_EQ(report.bars[3].tint, kOrange);
  // Loyalty's 240 points over a span of 300 give 0.8.
  EXPECT_DOUBLE_EQ(report.bars[5].fraction, 240.0 / 300.0);
  EXPECT_EQ(report.bars[5].tint, kGreen) << "loyalty is tinted on the 100-point bands";
}

TEST_F(FameReportTest, TheTalentRowShowsTheOverallScore) {
  for (auto trait : {&GameState::talentTrait1, &GameState::talentTrait2, &GameState::talentTrait3,
                     &GameState::talentTrait4, &GameState::talentTrait5})
    state.*trait = 60;
  state.experiencePoints = 6'000.0;
  const FameReport report = fameReport(game);
  EXPECT_EQ(report.talentText, "60 Overall");
  EXPECT_DOUBLE_EQ(report.bars[4].fraction, 0.6);
  EXPECT_EQ(report.bars[4].tint, kOrange);
}

TEST_F(FameReportTest, BoxOfficePowerColourBands) {
  struct Case {
    std::int64_t points;
    Color colour;
  };
  // Band edges: below 75 is red, 75 to 147 yellow, 148 to 239 orange, and 240 and up green.
  // Negative points are red too.
  for (const Case& c : {Case{-5, kRed}, Case{74, kRed}, Case{75, kYellow}, Case{147, kYellow},
                        Case{148, kOrange}, Case{239, kOrange}, Case{240, kGreen}, Case{325, kGreen}})
    EXPECT_EQ(boxOfficePowerColor(c.points), c.colour) << c.points;
}

TEST_F(FameReportTest, ANegativeGiftHasNoCharityTitleAndARedBar) {
  state.philanthropyBonus = -3'000'000.0;
  const FameReport report = fameReport(game);
  // The charity level follows the gift in millions, here -3.
  EXPECT_EQ(report.charityLevel, -3);
  EXPECT_EQ(report.fame.charityTitle, "");
  EXPECT_EQ(report.bars[3].tint, kRed);
}

}  // namespace
}  // namespace lumora::testing
