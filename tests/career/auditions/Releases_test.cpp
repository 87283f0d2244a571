/*
 * Tests a wrapped title's release and run. releaseTitle scores the Film's rating, metascore,
 * review and vote counts from scripted draws. It then opens box-office rows per territory, or a
 * ratings row for a series season, and adds to the WeekRun post text. trackRunningTitle adds up to
 * seven weeks of cinema earnings, with royalties in the seventh, or a week of viewers while
 * episodes remain. postBoxOfficeChirp and processWeekRolesAndReleases turn a week's figures into
 * one chirp. pendingInts and pendingReals confirm that the scripted draws were consumed.
 */
#include "career/auditions/Releases.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "career/auditions/AuditionFunnel.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/content/GameContent.hpp"
#include "support/core/TestGame.hpp"
#include "text/NumberText.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::openingRow;
using testing::releasedFilm;
using testing::TestGame;

class ReleasesTest : public ::testing::Test {
 protected:
  // The en_US locale fixes money and number text such as "$1M" and "100000.0". TearDown clears it
  // so later tests do not inherit it.
  void SetUp() override { setCurrentLocale("en_US"); }
  void TearDown() override { setCurrentLocale(""); }

  // A wrapped role and its film, as the wrap left them, released in week 26.
  void wrapped(std::int64_t type, std::int64_t quality) {
    // The quality goes into directorRating. releasedFilm is given popularity 60, which the score
    // test expects as lastWeekPopularity.
    role = nightShiftRole();
    role.funnelStage = kStageWrapped;
    role.typeOfFilm = type;
    role.directorRating = quality;
    role.isPrincipal = 0;  // fans have tests of their own
    t.state().weekNumberForTracking = 26;
    t.state().yearNumber = 2025;
    t.game.allFilmList = {releasedFilm(role, 0, 0, 60)};
  }

  TestGame t;
  Audition role;
  WeekRun run;
};

// reals and ints are the scripted draws. pool and reviewIndex pick the expected featured review; a
// null pool expects a single empty string.
struct ScoreCase {
  const char* name;
  std::int64_t quality;
  std::int64_t type;
  std::vector<double> reals;
  std::vector<std::int64_t> ints;
  double rating;
  std::int64_t metascore;
  const std::vector<std::string>* pool;  // nullptr: no review
  std::size_t reviewIndex;
  std::int64_t ratingVotes;
  std::int64_t criticVotes;
};

// Score is (rating × 10 + metascore) / 2, and popularity becomes 60 × score / 75. For the poor
// feature: (10 + 8) / 2 = 9, giving 60 × 9 / 75 = 7.2.
TEST_F(ReleasesTest, AReleaseIsScoredByTheQualityOfItsTitle) {
  const ScoreCase cases[] = {
      // Quality 3: Q 10, D 1, so the rating is exactly 1.0 and the metascore 5...10.
      {"poor feature",
       3,
       kFeatureFilm,
       {1.0, 1.0},
       {7, 8, 4, 100, 3},
       1.0,
       8,
       &releaseReviewsPoor(),
       4,
       125,
       4},
      {"poor student film",
       20,
       kStudentFilm,
       {1.5, 1.75},
       {7, 9, 0, 9, 4},
       1.75,
       9,
       &releaseReviewsPoor(),
       0,
       10,
       5},
      {"mixed series",
       50,
       kTelevisionSeries,
       {3.0, 4.5},
       {30, 45, 62, 99000, 45},
       4.5,
       45,
       &releaseReviewsMixed(),
       62,
       100000,
       50},
      {"mixed commercial: no votes",
       50,
       kCommercial,
       {3.0, 4.5},
       {30, 45, 1},
       4.5,
       45,
       &releaseReviewsMixed(),
       1,
       0,
       0},
      // Quality 80: rating 3...11, 10 or more drawn again in 8...10; metascore 100 drawn again as 90 +
      // rand(11).
      {"good feature, both redrawn",
       80,
       kFeatureFilm,
       {5.0, 10.5, 9.25},
       {50, 100, 68, 0, 0, 4},
       9.25,
       94,
       &releaseReviewsGood(),
       68,
       1000,
       5},
      {"good short film",
       100,
       kShortFilm,
       {5.0, 6.0},
       {50, 70, 3, 990, 95},
       6.0,
       70,
       &releaseReviewsGood(),
       3,
       1000,
       100},
      {"good student film",
       100,
       kStudentFilm,
       {5.0, 6.0},
       {50, 70, 3, 995, 20},
       6.0,
       70,
       &releaseReviewsGood(),
       3,
       1000,
       25},
      // Quality 160 keeps its first draws, redrawn when too high, and has no review and no votes.
      {"beyond the bands", 160, kFeatureFilm, {12.0, 8.5}, {120, 5}, 8.5, 95, nullptr, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears box-office rows left by the previous case, because wrapped rebuilds only the role and
    // the film list.
    t.game.allBoxOfficeList.clear();
    wrapped(c.type, c.quality);
    for (double v : c.reals) t.random.reals({v});
    for (std::int64_t v : c.ints) t.random.ints({v});
    releaseTitle(t.game, role, run);
    const Film& film = t.game.allFilmList[0];
    EXPECT_DOUBLE_EQ(film.imbdRating, c.rating);
    EXPECT_EQ(film.imbdMetascore, c.metascore);
    EXPECT_EQ(film.numImbdRatings, c.ratingVotes);
    EXPECT_EQ(film.numMetascoreRatings, c.criticVotes);
    const std::string review = c.pool ? (*c.pool)[c.reviewIndex] : "";
    EXPECT_EQ(film.featuredReviews, std::vector<std::string>{review});
    const double score = (c.rating * 10 + static_cast<double>(c.metascore)) * 0.5;
    EXPECT_DOUBLE_EQ(film.lastWeekPopularity, 60);
    EXPECT_DOUBLE_EQ(film.currentPopularity, 60 * score / 75);
    // No int draws may be left over, so each case scripts exactly what the release uses.
    EXPECT_EQ(t.random.pendingInts(), 0u);
  }
}

TEST_F(ReleasesTest, AFeatureFilmOpensInEveryTerritoryWorthARow) {
  wrapped(kFeatureFilm, 3);
  role.budget = 10'000'000;
  role.hypeRating = 100;                              // 3^1: three times the base
  t.random.reals({1.0, 1.0}).ints({5, 10, 0, 0, 0});  // rating 1.0, metascore 10: score 10
  t.random.reals({0.05});                             // the film's share of its budget
  // Scripts one zero real per territory, so every opening comes from the budget, the hype and the
  // share alone.
  for (std::size_t i = 0; i < boxOfficeCountries().size(); ++i) t.random.reals({0.0});
  releaseTitle(t.game, role, run);

  // The opening of a territory is 3 × 10,000,000 × 0.05 × its share: 1,500,000 at home; a row
  // only above 5,000, so the shares of 0.003 and 0.002 open nowhere.
  const auto& rows = t.game.allBoxOfficeList;
  ASSERT_EQ(rows.size(), 47u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Country& country = boxOfficeCountries()[i];
    EXPECT_EQ(rows[i].countryId, country.id);
    EXPECT_EQ(rows[i].countryName, country.name);
    EXPECT_DOUBLE_EQ(rows[i].openingWeekend, 1'500'000 * country.percentage);
    EXPECT_DOUBLE_EQ(rows[i].totalGross, rows[i].openingWeekend);
    EXPECT_EQ(rows[i].title, "Night Shift");
    EXPECT_EQ(rows[i].year, 2025);
    EXPECT_EQ(rows[i].weekNumberForTracking, 26);
    EXPECT_TRUE(rows[i].boxOfficeWeeklyEarnings.empty());
    EXPECT_TRUE(rows[i].weeksTracked.empty());
    EXPECT_EQ(rows[i].numOfTheatres, -1);
  }
  EXPECT_EQ(rows.back().countryName, "Peru");
  EXPECT_TRUE(run.boxOfficeChanged);
  EXPECT_TRUE(run.boxOfficePostPending);
  // The opening title is prefixed with "#" and the text keeps a leading space. Later titles are
  // appended the same way.
  EXPECT_EQ(run.boxOfficePostText, " #Night Shift $1M");
  EXPECT_EQ(t.state().chirpId, 1);
  // Hype is rescaled by score / 75 after the opening uses it.
  EXPECT_DOUBLE_EQ(role.hypeRating, 100 * 10.0 / 75);
}

// A zero budget gives one home row with a zero opening, and "$0" in the post.
TEST_F(ReleasesTest, ANoBudgetFilmOpensAtHomeOnlyWithNothing) {
  wrapped(kFeatureFilm, 3);
  role.budget = 0;
  releaseTitle(t.game, role, run);
  ASSERT_EQ(t.game.allBoxOfficeList.size(), 1u);
  EXPECT_EQ(t.game.allBoxOfficeList[0].countryId, 0);
  EXPECT_DOUBLE_EQ(t.game.allBoxOfficeList[0].openingWeekend, 0);
  EXPECT_EQ(run.boxOfficePostText, " #Night Shift $0");
}

// The NaN hype yields a zero opening, and the role's hype is reset to 0.
TEST_F(ReleasesTest, AHypeThatIsNotANumberOpensWithZeroRatherThanNaN) {
  wrapped(kFeatureFilm, 3);
  role.hypeRating = std::nan("");
  releaseTitle(t.game, role, run);
  ASSERT_EQ(t.game.allBoxOfficeList.size(), 1u);
  EXPECT_EQ(t.game.allBoxOfficeList[0].openingWeekend, 0.0);
  EXPECT_EQ(role.hypeRating, 0.0);
}

// Hype 0 makes the multiplier 1: 2,000,000 × 0.05 = 100,000 viewers. Hours are 100,000 × 1.1 =
// 110,000. A season adds no box-office post.
TEST_F(ReleasesTest, ASeasonPremieresWithItsFirstWeekOfViewers) {
  wrapped(kTelevisionSeries, 3);
  role.budget = 2'000'000;
  role.hypeRating = 0;  // 3^0: the budget alone
  role.seasonNumber = 2;
  role.parentSeriesFilmId = 4;
  t.random.reals({1.0, 1.0}).ints({5, 10, 0, 0, 0});
  t.random.reals({0.05, 1.1});
  ConsoleCapture console;
  releaseTitle(t.game, role, run);
  ASSERT_EQ(t.game.allRatings.size(), 1u);
  const Ratings& row = t.game.allRatings[0];
  EXPECT_EQ(row.filmId, 7);
  EXPECT_EQ(row.parentSeriesId, 4);
  EXPECT_EQ(row.seasonNumber, 2);
  EXPECT_EQ(row.year, 2025);
  EXPECT_EQ(row.weekNumberForTracking, 26);
  EXPECT_EQ(row.premiereViews, std::vector<double>{100'000});
  EXPECT_EQ(row.hoursWatched, std::vector<std::int64_t>{110'000});
  EXPECT_EQ(row.weeksTracked, std::vector<std::int64_t>{26});
  EXPECT_TRUE(run.ratingsChanged);
  EXPECT_FALSE(run.boxOfficePostPending);
  EXPECT_TRUE(console.contains("Premiere Viewers -- 100000.0 -- Night Shift"));
}

// Zero budget means zero viewers, so no ratings row is added.
TEST_F(ReleasesTest, ASeasonWithNoViewersGetsNoRow) {
  wrapped(kTelevisionSeries, 3);
  role.budget = 0;
  releaseTitle(t.game, role, run);
  EXPECT_TRUE(t.game.allRatings.empty());
  EXPECT_FALSE(run.ratingsChanged);
}

// Without a matching Film, nothing is scored, but box-office rows still open.
TEST_F(ReleasesTest, AReleaseWithoutItsFilmScoresNothingButStillOpens) {
  wrapped(kFeatureFilm, 3);
  t.game.allFilmList.clear();
  releaseTitle(t.game, role, run);
  EXPECT_TRUE(t.game.allFilmList.empty());
  EXPECT_FALSE(t.game.allBoxOfficeList.empty());
}

// A film in cinemas: opening 1,000,000 at home, 100,000 and 50,000 abroad, popularity 100.
class CinemaRunTest : public ReleasesTest {
 protected:
  // Film 7 has rows in countries 0, 1 and 2. The row for film 99 sits at index 2 and must never be
  // tracked.
  void SetUp() override {
    ReleasesTest::SetUp();
    role = nightShiftRole();
    role.funnelStage = kStageWrapped;
    role.isPrincipal = 0;
    t.game.allFilmList = {releasedFilm(role, 7.0, 70, 100)};
    t.game.allBoxOfficeList = {openingRow(7, 0, 1'000'000), openingRow(7, 1, 100'000), openingRow(99, 0, 5),
                               openingRow(7, 2, 50'000)};
  }
  // Places the tracking week w weeks after release and clears the run, so each week's flags stand
  // alone.
  void weekOut(std::int64_t w) {
    t.state().weekNumberForTracking = role.weekReleased + w;
    run = WeekRun{};
    trackRunningTitle(t.game, role, run);
  }
};

// Week 1 takes (0.6 + 1) × 0.5 = 0.8 of the opening, and week 7 takes 0.5. A title's total is its
// opening times one plus the summed factors.
TEST_F(CinemaRunTest, EachOfSevenWeeksTakesAShareOfTheOpening) {
  double factors = 0;
  for (std::int64_t w = 1; w <= 7; ++w) {
    SCOPED_TRACE(w);
    weekOut(w);
    // ((7 - w) / 10 + 2^(100 / 100) - 1) × 0.5, with a real tenth.
    const double f = (static_cast<double>(7 - w) / 10 + std::pow(2.0, 1.0) - 1) * 0.5;
    factors += f;
    EXPECT_DOUBLE_EQ(t.game.allBoxOfficeList[0].boxOfficeWeeklyEarnings.back(), f * 1'000'000);
    EXPECT_TRUE(run.boxOfficeChanged);
    EXPECT_EQ(run.boxOfficePostText, " Night Shift " + truncatedCurrencyText(f * 1'000'000));
  }
  EXPECT_EQ(run.boxOfficePostText, " Night Shift $500K");
  for (std::size_t i : {0u, 1u, 3u}) {
    const BoxOffice& row = t.game.allBoxOfficeList[i];
    EXPECT_EQ(row.boxOfficeWeeklyEarnings.size(), 7u);
    EXPECT_EQ(row.weeksTracked, (std::vector<std::int64_t>{27, 28, 29, 30, 31, 32, 33}));
    EXPECT_NEAR(row.totalGross, row.openingWeekend * (1 + factors), 1e-6);
  }
  EXPECT_TRUE(t.game.allBoxOfficeList[2].weeksTracked.empty()) << "another film's row";

  // An eighth week adds no entry and raises no flags.
  weekOut(8);
  EXPECT_EQ(t.game.allBoxOfficeList[0].boxOfficeWeeklyEarnings.size(), 7u);
  EXPECT_FALSE(run.boxOfficeChanged);
  EXPECT_FALSE(run.boxOfficePostPending);
}

// Tracking waits until the week after release; earlier weeks and the release week itself add
// nothing.
TEST_F(CinemaRunTest, NothingBeforeTheReleaseOrInTheReleaseWeek) {
  for (std::int64_t w : {-3, 0}) {
    weekOut(w);
    EXPECT_TRUE(t.game.allBoxOfficeList[0].weeksTracked.empty());
  }
}

// With the release week at the lowest int64 value, week 40 must count as far past the seven-week
// run, so no row is touched.
TEST_F(CinemaRunTest, AReleaseWeekDamagedToTheFarPastIsLongOutOfCinemas) {
  role.weekReleased = std::numeric_limits<std::int64_t>::min();
  t.state().weekNumberForTracking = 40;
  trackRunningTitle(t.game, role, run);
  EXPECT_TRUE(t.game.allBoxOfficeList[0].weeksTracked.empty());
  EXPECT_FALSE(run.boxOfficeChanged);
}

// The payout appears only in week 7. Its gross sums film 7's three rows and leaves out film 99's.
TEST_F(CinemaRunTest, TheSeventhWeekPaysOnTheWorldwideGross) {
  t.game.allFilmList[0].royaltyRate = 10;
  for (std::int64_t w = 1; w <= 6; ++w) weekOut(w);
  EXPECT_TRUE(t.game.allRoyaltyPayouts.empty());
  weekOut(7);
  ASSERT_EQ(t.game.allRoyaltyPayouts.size(), 1u);
  double gross = 0;
  for (std::size_t i : {0u, 1u, 3u}) gross += t.game.allBoxOfficeList[i].totalGross;
  EXPECT_DOUBLE_EQ(t.game.allRoyaltyPayouts[0].totalDealGross, gross);
  EXPECT_TRUE(run.royaltyPayoutsAdded);
}

// Week 1's factor is (7 − 1) / 10 = 0.6. fansGainedThisWeek is not reset between weeks, so week
// 7's factor of 0 leaves it at 126.
TEST_F(CinemaRunTest, APrincipalGainsFansEachWeekByARealTenthOfTheWeeksLeft) {
  role.isPrincipal = 1;
  role.budget = 500'000;  // draws from 25...600
  t.random.reals({301});
  weekOut(1);
  // 301 × 1.0 × (7 × 10 + 70) / 2 / 100 × 0.6 = 126.42
  EXPECT_EQ(t.state().fansGainedThisWeek, 126);
  t.random.reals({301});
  weekOut(7);
  EXPECT_EQ(t.state().fansGainedThisWeek, 126) << "the seventh week brings none";
}

// A season on television: premiere 1,000,000 viewers, ten episodes, popularity 0.
class SeasonRunTest : public ReleasesTest {
 protected:
  // The premiere week 26 already holds the first entry, so nine more weeks fill ten episodes.
  void SetUp() override {
    ReleasesTest::SetUp();
    role = nightShiftRole();
    role.funnelStage = kStageWrapped;
    role.typeOfFilm = kTelevisionSeries;
    role.isPrincipal = 0;
    role.numberOfEpisodesTotal = 10;
    t.game.allFilmList = {releasedFilm(role, 7.0, 70, 0)};
    Ratings ratings{};
    ratings.filmId = 7;
    ratings.premiereViews = {1'000'000};
    ratings.hoursWatched = {900'000};
    ratings.weeksTracked = {26};
    t.game.allRatings = {ratings};
  }
  void weekOut(std::int64_t w) {
    t.state().weekNumberForTracking = role.weekReleased + w;
    run = WeekRun{};
    trackRunningTitle(t.game, role, run);
  }
};

// With the hours draw at 1.0, hours equal the viewers truncated: a hold of 0.8 each week gives
// 1,000,000 × 0.8^w viewers.
TEST_F(SeasonRunTest, ASeasonAddsAWeekOfViewersWhileEpisodesAreLeft) {
  double views = 1'000'000;
  for (std::int64_t w = 1; w <= 9; ++w) {
    // s = (7 + 70 / 10) / 2 = 7.0: holds 0.7...0.9; the hours are 0.75...1.25 of the viewers.
    t.random.reals({0.8, 1.0});
    weekOut(w);
    views *= 0.8;
    EXPECT_TRUE(run.ratingsChanged);
    EXPECT_DOUBLE_EQ(t.game.allRatings[0].premiereViews.back(), views);
    EXPECT_EQ(t.game.allRatings[0].weeksTracked.back(), 26 + w);
  }
  EXPECT_EQ(t.game.allRatings[0].premiereViews.size(), 10u);
  EXPECT_EQ(t.game.allRatings[0].hoursWatched.back(), static_cast<std::int64_t>(views));
  weekOut(10);
  EXPECT_EQ(t.game.allRatings[0].premiereViews.size(), 10u);
  EXPECT_FALSE(run.ratingsChanged);
}

// s = (rating + metascore / 10) / 2. Each pair of rows sits on either side of a band edge, so no
// score between bands is left without a hold.
TEST_F(SeasonRunTest, TheHoldFactorFollowsTheScoreWithNoGapsBetweenItsBands) {
  struct Case {
    double rating;
    std::int64_t metascore;
    bool draws;       // whether the score falls in a band, so a hold is drawn
    double scripted;  // that draw
    double factor;
  } cases[] = {
      {6.0, 0, true, 0.65, 0.65},  // s 3.0: 0.5...0.8
      // A draw outside the band is held at its ends, which shows the band taken.
      {6.001, 0, true, 0.84, 0.8},   // s 3.0005 counts in the lower band
      {6.002, 0, true, 0.5, 0.6},    // s 3.001 opens the next: 0.6...0.85
      {18.001, 0, true, 1.1, 1.0},   // s 9.0005, still 0.8...1.0
      {500.0, 0, true, 1.1, 1.1},    // s 250.0, the top band's end
      {10.0, 0, true, 0.84, 0.84},   // s 5.0: 0.6...0.85
      {16.0, 40, true, 1.05, 1.05},  // s 10.0: 0.8...1.1
      {-2.0, 0, false, 0, 1.0},      // below every band
      {400.0, 200, false, 0, 1.0},   // above every band
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rating);
    // Re-running SetUp restores the film and ratings rows, so each case starts from the premiere
    // alone.
    SetUp();
    t.game.allFilmList[0].imbdRating = c.rating;
    t.game.allFilmList[0].imbdMetascore = c.metascore;
    // A hold is scripted only when a band applies, and the 1.0 is the hours draw. pendingReals of
    // 0 shows that no hold was drawn outside the bands.
    if (c.draws) t.random.reals({c.scripted});
    t.random.reals({1.0});
    weekOut(1);
    EXPECT_DOUBLE_EQ(t.game.allRatings[0].premiereViews.back(), c.factor * 1'000'000);
    EXPECT_EQ(t.random.pendingReals(), 0u);
  }
}

// Week 3 with only the premiere entry is skipped, yet ratingsChanged is still set.
TEST_F(SeasonRunTest, AShortViewerListSkipsTheWeek) {
  weekOut(3);
  EXPECT_EQ(t.game.allRatings[0].premiereViews.size(), 1u);
  EXPECT_TRUE(run.ratingsChanged);
}

// The message drops the leading space of the run's text. The chirp takes id 41, and the stored
// chirpId stays 41. The four reals are the scripted draws behind the like, comment and rechirp
// counts.
TEST_F(ReleasesTest, OneWeeksDomesticFiguresMakeOnePost) {
  t.state().chirpId = 41;
  t.state().weekNumberForTracking = 30;
  t.state().yearNumber = 2026;
  run.boxOfficePostText = " #Night Shift $1M Day Shift $500K";
  run.boxOfficePostPending = true;
  t.random.reals({0.1, 1000, 0.2, 0.5});
  postBoxOfficeChirp(t.game, run);
  ASSERT_EQ(t.game.allChirpList.size(), 1u);
  Chirp expected{};
  expected.id = 41;
  expected.artistId = 1;
  expected.chirpName = "Box Office Gogo";
  expected.message = "#Night Shift $1M Day Shift $500K";
  expected.weekNumberForTracking = 30;
  expected.yearNumber = 2026;
  expected.likeCount = 100;
  expected.commentCount = 20;
  expected.reChirpCount = 50;
  expected.news = 1;
  expected.imageString = "boxOfficeGojo.png";
  expected.typeOfAccount = 1;
  // The timestamp counts seconds from the reference date, which lies 978,307,200 seconds after the
  // clock's epoch.
  expected.timestamp.secondsSinceReferenceDate = t.clock.now() - 978'307'200.0;
  EXPECT_EQ(t.game.allChirpList[0], expected);
  EXPECT_TRUE(t.store->hasKey("saveAllChirpList"));
  EXPECT_EQ(t.store->integerForKey("chirpId"), 41);
}

// Both roles go through one week's processing and end up in a single chirp. The title released
// this week carries "#"; the title in its first running week does not.
TEST_F(ReleasesTest, TheWeeksPostGathersOpeningsAndTakesInFunnelOrder) {
  t.state().weekNumberForTracking = 26;
  Audition opening = nightShiftRole();
  opening.funnelStage = kStageWrapped;
  opening.isPrincipal = 0;
  opening.budget = 0;
  Audition running = opening;
  running.filmId = 8;
  running.title = "Day Shift";
  running.weekReleased = 25;
  t.game.allAuditionList = {opening, running};
  Film day = releasedFilm(running, 5, 50, 0);
  t.game.allFilmList = {releasedFilm(opening, 0, 0, 0), day};
  t.game.allBoxOfficeList = {openingRow(8, 0, 2'000'000)};
  processWeekRolesAndReleases(t.game);
  ASSERT_EQ(t.game.allChirpList.size(), 1u);
  // Week 1 of "Day Shift" takes (0.6 + 0) × 0.5 of its opening.
  EXPECT_EQ(t.game.allChirpList[0].message, "#Night Shift $0 Day Shift $600K");
  EXPECT_EQ(t.game.allChirpList[0].id, 2);
}

struct TruncatedCase {
  double amount;
  const char* text;
};

// Amounts are truncated, not rounded: 1,999 is "$1K". Negative, NaN, infinite and trillion-or-more
// amounts give empty text.
TEST_F(ReleasesTest, PostMoneyIsAWholeNumberOfThousandsMillionsOrBillions) {
  const TruncatedCase cases[] = {
      {-1, ""},
      {0, "$0"},
      {999.9, "$999"},
      {1000, "$1K"},
      {1999, "$1K"},
      {999'999, "$999K"},
      {1'000'000, "$1M"},
      {1'500'000'000, "$1B"},
      {999'999'999'999, "$999B"},
      {1'000'000'000'000, ""},
      {std::nan(""), ""},
      {INFINITY, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(truncatedCurrencyText(c.amount), c.text) << c.amount;
}

}  // namespace
}  // namespace lumora
