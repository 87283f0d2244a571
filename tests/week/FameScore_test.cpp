/*
 * Tests computeFameBreakdown, which sums six components into a score out of 950, then maps the
 * score to a level, a grade and a title. Box office is the return multiple of principal, released
 * films times 100, up to 300. Any multiple above 3 counts as 325. Reviews, fans, charity, talent
 * and loyalty each add their own points. The fixture places films in week 50, before tracking week
 * 100.
 */
#include "week/FameScore.hpp"

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class FameScoreTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.weekNumberForTracking = 100;
  }

  // Returns a reference into allFilmList so a test can change the film it just added. The
  // reference is good only until the next push_back.
  Film& addFilm(std::int64_t filmId, std::int64_t type, double budget, double rating, std::int64_t meta) {
    Film film;
    film.filmId = filmId;
    film.typeOfFilm = type;
    film.isPrincipal = 1;
    film.weekReleased = 50;
    film.budget = budget;
    film.imbdRating = rating;
    film.imbdMetascore = meta;
    game.allFilmList.push_back(film);
    return game.allFilmList.back();
  }
  void addGross(std::int64_t filmId, double gross) {
    BoxOffice row;
    row.filmId = filmId;
    row.totalGross = gross;
    game.allBoxOfficeList.push_back(row);
  }
  void addViewers(std::vector<double> views) {
    Ratings row;
    row.premiereViews = std::move(views);
    game.allRatings.push_back(row);
  }
};

TEST_F(FameScoreTest, ANewActorIsAnUnknownDreamer) {
  const FameBreakdown fame = computeFameBreakdown(game);
  EXPECT_FALSE(fame.hasReleasedTitles);
  EXPECT_EQ(fame.talent, 0);
  EXPECT_EQ(fame.level, 0);
  EXPECT_EQ(fame.grade, "D");
  EXPECT_EQ(fame.fameTitle, "Unknown Dreamer");
  EXPECT_EQ(fame.fanTitle, "Local");
  EXPECT_EQ(fame.charityTitle, "Helper");
}

TEST_F(FameScoreTest, CommercialsAloneAreNoReleasedWork) {
  // By the test name, type 2 titles are commercials, which do not count as released work.
  addFilm(1, 2, 1000.0, 8.0, 80);
  EXPECT_FALSE(computeFameBreakdown(game).hasReleasedTitles);
}

TEST_F(FameScoreTest, BoxOfficePowerIsTheReturnOfPrincipalFilms) {
  addFilm(1, 0, 1'000'000.0, 0.0, 0);
  addFilm(2, 0, 3'000'000.0, 0.0, 0);
  addGross(1, 4'000'000.0);
  addGross(2, 6'000'000.0);
  const FameBreakdown fame = computeFameBreakdown(game);
  // (4M + 6M) / (1M + 3M) = 2.5, which gives 250 points.
  EXPECT_DOUBLE_EQ(fame.returnMultiple, 2.5);
  EXPECT_DOUBLE_EQ(fame.boxOfficePoints, 250.0);
}

TEST_F(FameScoreTest, AScoreAboveThreeHundredCountsAs325) {
  struct Case {
    double gross;
    double points;
  };
  // 3.01 and 3.5 both count as 325, while exactly 3.0 stays at 300.
  for (const Case& c : {Case{3'010'000.0, 325.0}, Case{3'000'000.0, 300.0}, Case{3'500'000.0, 325.0}}) {
    game.allFilmList.clear();
    game.allBoxOfficeList.clear();
    addFilm(1, 0, 1'000'000.0, 0.0, 0);
    addGross(1, c.gross);
    EXPECT_DOUBLE_EQ(computeFameBreakdown(game).boxOfficePoints, c.points) << c.gross;
  }
}

TEST_F(FameScoreTest, EachTitleCountsAllItsTerritoriesAndNoOtherTitlesRows) {
  addFilm(1, 0, 1'000'000.0, 0.0, 0);
  addFilm(2, 0, 1'000'000.0, 0.0, 0);
  addFilm(3, 0, 1'000'000.0, 0.0, 0).isPrincipal = 0;     // its rows do not count
  // weekReleased equal to the tracking week does not count as released.
  addFilm(4, 0, 1'000'000.0, 0.0, 0).weekReleased = 100;  // not out yet
  // Films 1 and 2 each get 250k twice, and film 1 gets another 500k below, for 1.5M over 2M of
  // budget. The rows for films 3, 4 and the missing film 9 are left out.
  for (std::int64_t filmId : {1, 2, 3, 4, 1, 2, 3, 4, 9}) addGross(filmId, 250'000.0);
  addGross(1, 500'000.0);
  const FameBreakdown fame = computeFameBreakdown(game);
  EXPECT_DOUBLE_EQ(fame.returnMultiple, 1'500'000.0 / 2'000'000.0);
  EXPECT_DOUBLE_EQ(fame.boxOfficePoints, 75.0);
}

TEST_F(FameScoreTest, LoyaltyReviewsFansAndCharity) {
  addFilm(1, 1, 0.0, 7.0, 80);
  // Loyalty compares only the last premiere with the first, 800k / 1M = 0.8, worth 240 points. The
  // middle season is not counted.
  addViewers({1'000'000.0, 900'000.0, 800'000.0});
  state.totalFans = 2'100'000;
  state.philanthropyBonus = 75'000'000.0;
  const FameBreakdown fame = computeFameBreakdown(game);
  EXPECT_DOUBLE_EQ(fame.loyalty, 0.8);
  EXPECT_DOUBLE_EQ(fame.loyaltyPoints, 240.0);
  EXPECT_DOUBLE_EQ(fame.reviewScore, 7.5);
  EXPECT_DOUBLE_EQ(fame.reviewPoints, 75.0);
  EXPECT_EQ(fame.fanPoints, 21);
  EXPECT_EQ(fame.fanTitle, "Recognizable");
  EXPECT_DOUBLE_EQ(fame.charityPoints, 50.0);
  EXPECT_EQ(fame.charityTitle, "Visionary");

  // Fan points drop by one at 2,099,999, and the title falls back to Local. A count below 100k
  // gives 0.
  state.totalFans = 2'099'999;
  EXPECT_EQ(computeFameBreakdown(game).fanPoints, 20);
  EXPECT_EQ(computeFameBreakdown(game).fanTitle, "Local");
  state.totalFans = 99'999;
  EXPECT_EQ(computeFameBreakdown(game).fanPoints, 0);
}

TEST_F(FameScoreTest, TheComponentsAddUpToARisingStar) {
  for (auto trait : {&GameState::talentTrait1, &GameState::talentTrait2, &GameState::talentTrait3,
                     &GameState::talentTrait4, &GameState::talentTrait5}) {
    state.*trait = 60;
  }
  state.experiencePoints = 6'000.0;        // talent 60
  state.totalFans = 2'100'000;             // 21
  state.philanthropyBonus = 10'000'000.0;  // 10
  addFilm(1, 0, 4'000'000.0, 7.0, 80);     // reviews 75
  addGross(1, 10'000'000.0);               // box office 250
  addViewers({1'000'000.0, 800'000.0});    // loyalty 240

  const FameBreakdown fame = computeFameBreakdown(game);
  EXPECT_EQ(fame.talent, 60);
  // 60 + 21 + 10 + 75 + 250 + 240 = 656 out of 950, a score of 69.05 and level 69.
  EXPECT_NEAR(fame.score, 656.0 / 950.0 * 100.0, 1e-9);
  EXPECT_EQ(fame.level, 69);
  EXPECT_EQ(fame.grade, "B");
  EXPECT_EQ(fame.fameTitle, "Rising Star");
}

TEST_F(FameScoreTest, GradesAndTitlesByLevel) {
  struct Case {
    std::int64_t level;
    const char* grade;
    const char* title;
  };
  // The grade and title bands at their edges: a level below 0 still grades D but has no title, 10
  // is the last Unknown Dreamer, and 95 and 96 share the top title but differ in grade.
  for (const Case& c :
       {Case{-1, "D", ""}, Case{10, "D", "Unknown Dreamer"}, Case{11, "D+", "Drama Enthusiast"},
        Case{30, "C-", "Acting Hopeful"}, Case{40, "C", "Actor in Training"},
        Case{50, "C+", "Aspiring Thespian"}, Case{60, "B-", "Emerging Actor"}, Case{80, "B+", "Celebrity"},
        Case{90, "A-", "Famous Lumora"}, Case{95, "A", "Hollywood Royalty"},
        Case{96, "A+", "Hollywood Royalty"}}) {
    EXPECT_EQ(fameGradeForLevel(c.level), c.grade) << c.level;
    EXPECT_EQ(fameTitleForLevel(c.level), c.title) << c.level;
  }
}

}  // namespace
}  // namespace lumora::testing
