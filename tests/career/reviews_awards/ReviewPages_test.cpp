/*
 * Tests the review pages. buildFilmReviewPage builds one film's critic and audience cards, and
 * reviewDateText gives the card dates. buildActorReviewPage and pickBestAndWorst cover the
 * player's filmography, and actorReviewBio the bio. releasedLastWeek, buildNewReleasePage and
 * verdictTone cover last week's releases. The pages read the TestGame's film list and state, and
 * the cards draw from t.random in a fixed order that some tests script. The film-page fixture
 * switches the locale to en_US for grouped counts such as "10,000" and resets it to an empty name
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../database/DatabaseTestRecords.hpp"
#include "career/reviews_awards/ActorReviewPage.hpp"
#include "career/reviews_awards/FilmReviewPage.hpp"
#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/ReviewScores.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/content/GameContent.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class FilmReviewPageTest : public ::testing::Test {
 protected:
  FilmReviewPageTest() { setCurrentLocale("en_US"); }
  ~FilmReviewPageTest() override { setCurrentLocale(""); }

  FilmReviewPage pageOf(Film film) {
    // Another film is placed first, so the page must find the requested film by id rather than
    // take the head of the list.
    t.game.allFilmList = {careerFilm(99, "Other"), film};
    return buildFilmReviewPage(t.game, film.filmId);
  }

  TestGame t;
};

TEST_F(FilmReviewPageTest, CountsCardsByTheRatingsUpToFive) {
  struct Case {
    std::int64_t critics;
    std::int64_t audience;
    std::size_t criticCards;
    const char* criticCount;
    std::size_t audienceCards;
    const char* audienceCount;
  };
  // At most five cards are built, while the count text shows the real number. Audience counts
  // above 10,000 read "10,000+", and no singular form is used ("1 Reviews").
  const Case cases[] = {
      {3, 4, 3, "3 Reviews", 4, "4 Reviews"},
      {0, 0, 0, "0 Reviews", 0, "0 Reviews"},
      {250, 10'000, 5, "250 Reviews", 5, "10,000 Reviews"},
      {1, 10'001, 1, "1 Reviews", 5, "10,000+ Reviews"},
  };
  for (const Case& c : cases) {
    Film film = careerFilm(7, "Night Shift");
    film.numMetascoreRatings = c.critics;
    film.numImbdRatings = c.audience;
    const FilmReviewPage page = pageOf(film);
    ASSERT_TRUE(page.found);
    EXPECT_EQ(page.allReviews.size(), c.criticCards) << c.critics;
    EXPECT_EQ(page.criticReviewCountText, c.criticCount);
    EXPECT_EQ(page.allAudienceReviews.size(), c.audienceCards) << c.audience;
    EXPECT_EQ(page.audienceReviewCountText, c.audienceCount);
  }
}

TEST_F(FilmReviewPageTest, HeaderShowsTheFactsAndAnEmptyGenreAfterItsComma) {
  Film film = careerFilm(7, "Night Shift");
  // The facts read rating, "Released" year, runtime, then genre. With no genres the trailing ", "
  // stays, and the title ends with a newline.
  EXPECT_EQ(pageOf(film).headerFacts, "PG-13, Released 2026 2h 5m, Drama");
  film.genres.clear();
  const FilmReviewPage page = pageOf(film);
  EXPECT_EQ(page.headerTitle, "Night Shift\n");
  EXPECT_EQ(page.headerFacts, "PG-13, Released 2026 2h 5m, ");
}

TEST_F(FilmReviewPageTest, AStaleSelectionFindsNothingAndDrawsNothing) {
  t.game.allFilmList = {careerFilm(1, "Night Shift")};
  const std::size_t pending = t.random.pendingInts();
  // An id missing from the list gives found false and no cards, and it must not draw from the
  // random source.
  const FilmReviewPage page = buildFilmReviewPage(t.game, 42);
  EXPECT_FALSE(page.found);
  EXPECT_TRUE(page.allReviews.empty());
  EXPECT_EQ(t.random.pendingInts(), pending);
}

TEST_F(FilmReviewPageTest, ReviewsComeFromTheBandOfTheShownScore) {
  // An empty title keeps the ratings: critic 20 and 21 take bands 1 and 2; audience 85 gives 4-5 stars.
  for (const auto& [metascore, band] : {std::pair{20, 1}, std::pair{21, 2}}) {
    Film film = careerFilm(7, "");
    film.imbdMetascore = metascore;
    film.imbdRating = 8.5;
    film.numMetascoreRatings = 5;
    const FilmReviewPage page = pageOf(film);
    const TextTable& pool = criticReviewLines(std::size_t(band));
    for (const CriticReview& review : page.allReviews) {
      // Each card's text must equal some line of the band's pool once the empty title is spliced
      // in.
      const bool inPool = std::any_of(pool.begin(), pool.end(), [&](const std::string& line) {
        return spliceTitle(line, "") == review.review;
      });
      EXPECT_TRUE(inPool) << metascore << ": " << review.review;
    }
    for (const AudienceReview& review : page.allAudienceReviews) {
      EXPECT_GE(review.stars, 4);
      EXPECT_LE(review.stars, 5);
    }
  }
}

TEST_F(FilmReviewPageTest, AReviewerPictureIsRedrawnWhileAnEarlierCardShowsIt) {
  Film film = careerFilm(7, "Night Shift");
  film.numMetascoreRatings = 2;
  film.numImbdRatings = 0;
  // line, sex (0 male), surname, first name, picture, outlet, day; the second card draws picture 5
  // again, which the first shows, then 6.
  t.random.ints({0, 0, 0, 0, 5, 1, 0, 0, 0, 0, 0, 5, 6, 2, 0});
  const FilmReviewPage page = pageOf(film);
  ASSERT_EQ(page.allReviews.size(), 2u);
  // Picture draw 5 becomes "mreview (7).png" and the redraw 6 becomes "(8)". Outlet draws 1 and 2
  // give "The Reel Review" and "Screen Shot", and the first card's name is first name 0 plus
  // surname 0.
  EXPECT_EQ(page.allReviews[0].image, "mreview (7).png");
  EXPECT_EQ(page.allReviews[1].image, "mreview (8).png");
  EXPECT_EQ(page.allReviews[0].newsOutlet, "The Reel Review");
  EXPECT_EQ(page.allReviews[1].newsOutlet, "Screen Shot");
  EXPECT_EQ(page.allReviews[0].name, maleFirstNames()[0] + " " + commonSurnames()[0]);
  EXPECT_EQ(reviewerPictureNames(true).size(), 33u);
  EXPECT_EQ(reviewerPictureNames(false).front(), "mreview (2).png");
}

TEST(ReviewDates, FallInTheClocksYearByTheCalendarsWeeks) {
  ScriptedRandom random;
  const double march2026 = 1773144000.0;
  // The queued ints are day offsets within the week. Week 1 starts 12/28/25 and offset 0 keeps it.
  // Week 10 starts 63 days later on 3/1/26, and offset 3 gives 3/4/26. Week 52 starts 357 days
  // later on 12/20/26, and offset 6 gives 12/26/26.
  random.ints({0, 3, 6, 0});
  // Week 1 of 2026 starts on the Sunday before New Year's Day.
  EXPECT_EQ(reviewDateText(1, march2026, random), "12/28/25");
  EXPECT_EQ(reviewDateText(10, march2026, random), "3/4/26");
  EXPECT_EQ(reviewDateText(52, march2026, random), "12/26/26");
  EXPECT_EQ(reviewDateText(0, march2026, random), "Invalid Date");
}

// ---- the actor's page -----------------------------------------------------------------------

Film titled(std::int64_t id, std::string title, std::int64_t metascore, std::int64_t week,
            std::int64_t type = kFeatureFilm) {
  // The year is 2025 plus week / 52, so weeks below 52 fall in 2025 and week 60 in 2026.
  Film film = careerFilm(id, std::move(title), type);
  film.imbdMetascore = metascore;
  film.weekReleased = week;
  film.yearReleased = 2025 + week / 52;
  return film;
}

TEST(ActorReviewPage, ListsOneKindNewestFirstAndNeverShortsOrCommercials) {
  TestGame t;
  t.game.state.myName = "Sam Lee";
  // The films filter must drop the series, short, commercial and student titles, leaving New Film
  // (week 50) before Old Film (week 10); the series filter keeps only Show.
  t.game.allFilmList = {titled(1, "Old Film", 60, 10),          titled(2, "Show", 60, 20, kTelevisionSeries),
                        titled(3, "Short", 60, 30, kShortFilm), titled(4, "Ad", 60, 40, kCommercial),
                        titled(5, "New Film", 60, 50),          titled(6, "Student", 60, 60, kStudentFilm)};
  const ActorReviewPage films = buildActorReviewPage(t.game, kReviewFilterFilms);
  ASSERT_EQ(films.rows.size(), 2u);
  EXPECT_EQ(films.rows[0].title, "New Film");
  EXPECT_EQ(films.rows[1].title, "Old Film");
  EXPECT_EQ(films.rows[0].creditText, "Sam Lee, Rosa");
  const ActorReviewPage series = buildActorReviewPage(t.game, kReviewFilterSeries);
  ASSERT_EQ(series.rows.size(), 1u);
  EXPECT_EQ(series.rows[0].title, "Show");
}

TEST(ActorReviewPage, BestAndWorstTakeTheNewestOfEqualScoresAndSkipZero) {
  RatedTitle best, worst;
  // "Echo" and "Ember" both score 0.9 × 80; the later release wins both ends.
  std::vector<Film> films = {titled(1, "Ember", 80, 30), titled(2, "Echo", 80, 20), titled(3, "Zero", 0, 10)};
  pickBestAndWorst(films, best, worst);
  EXPECT_EQ(best.titleText, "Ember (2025)");
  EXPECT_EQ(worst.titleText, "Ember (2025)");
  EXPECT_EQ(best.scoreText, "72%");
  EXPECT_EQ(best.icon, "bananaOnly.png");

  RatedTitle noBest, noWorst;
  const std::vector<Film> unrated = {titled(3, "Zero", 0, 10)};
  // When every score is zero, both ends get the placeholder text, "0%" and the spoiled icon.
  pickBestAndWorst(unrated, noBest, noWorst);
  for (const RatedTitle& none : {noBest, noWorst}) {
    EXPECT_EQ(none.titleText, "Not enough films have been reviewed");
    EXPECT_EQ(none.scoreText, "0%");
    EXPECT_EQ(none.icon, "spoiledBanana.png");
  }
}

TEST(ActorReviewPage, UnratedTitlesShowGreyIconsAndDashesAndTheListStopsAt25) {
  TestGame t;
  // Thirty films in weeks 0 to 29; newest first and capped at 25, the list runs from Film 29 down
  // to Film 5. Film 29 has no audience ratings, so both of its scores show greyed icons and
  // dashes, the critic dash with a trailing space.
  for (std::int64_t i = 0; i < 30; ++i)
    t.game.allFilmList.push_back(titled(i + 1, "Film " + std::to_string(i), 70, i));
  t.game.allFilmList[29].numImbdRatings = 0;
  const ActorReviewPage page = buildActorReviewPage(t.game, kReviewFilterFilms);
  ASSERT_EQ(page.rows.size(), 25u);
  EXPECT_EQ(page.rows.front().title, "Film 29");
  EXPECT_EQ(page.rows.back().title, "Film 5");
  EXPECT_EQ(page.rows[0].criticIcon, "greyedBanana.png");
  EXPECT_EQ(page.rows[0].audienceIcon, "greyedPopcorn.png");
  EXPECT_EQ(page.rows[0].criticScoreText, "- - ");
  EXPECT_EQ(page.rows[0].audienceScoreText, "- -");
  EXPECT_NE(page.rows[1].criticScoreText, "- - ");
}

TEST(ActorReviewPage, BioFallsBackToTheGeneratedSentence) {
  GameState state;
  state.myName = "Sam Lee";
  state.birthYear = "2005";
  // An empty aboutDescription gives the generated sentence, trailing space included; any text
  // replaces it whole.
  EXPECT_EQ(actorReviewBio(state), "Sam Lee was born in 2005 and was always interested in acting. ");
  state.aboutDescription = "Loves the stage.";
  EXPECT_EQ(actorReviewBio(state), "Loves the stage.");
}

// ---- the new-release page -------------------------------------------------------------------

class NewReleasePageTest : public ::testing::Test {
 protected:
  // The tracking week is 11, so "last week" means films released in week 10.
  NewReleasePageTest() { t.game.state.weekNumberForTracking = 11; }
  Film released(std::int64_t id, std::string title, std::int64_t type = kFeatureFilm) {
    Film film = careerFilm(id, std::move(title), type);
    film.weekReleased = 10;
    return film;
  }
  TestGame t;
};

TEST_F(NewReleasePageTest, ListsLastWeeksTitlesBestRatedFirstWithoutCommercials) {
  Film low = released(1, "Low"), high = released(2, "High"), ad = released(3, "", kCommercial);
  Film old = released(4, "Old");
  low.imbdRating = 4.0;
  high.imbdRating = 9.0;
  old.weekReleased = 9;
  // The commercial and the week-9 film are dropped, and the rest sort by imbdRating, highest
  // first; with nothing left the page has no blocks.
  t.game.allFilmList = {low, ad, old, high};
  const std::vector<Film> titles = releasedLastWeek(t.game);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0].title, "High");
  EXPECT_EQ(titles[1].title, "Low");
  t.game.allFilmList = {ad, old};
  EXPECT_TRUE(buildNewReleasePage(t.game).empty());
}

TEST_F(NewReleasePageTest, BlocksShowSeasonStakeKindFranchiseAndRule) {
  Film first = released(1, "The Big Day", kTelevisionSeries);
  first.seasonNumber = 1;
  first.sequelNumber = 1;
  Film second = released(2, "Show", kTelevisionSeries);
  second.seasonNumber = 2;
  second.equityPercentage = 12.7;
  Film orphan = released(3, "Sequel");
  orphan.sequelNumber = 1;
  orphan.parentSeriesId = 77;
  orphan.genres.clear();
  Film sequel = released(4, "Sequel Two");
  sequel.sequelNumber = 2;
  sequel.parentSeriesId = 50;
  Film parent = careerFilm(50, "Origins");
  parent.weekReleased = 3;
  t.game.allFilmList = {first, second, orphan, sequel, parent};
  // The parent film (week 3) is not a block, which leaves four. Season 1 gets no season text, and
  // 12.7 percent shows as " 12% stake". Neither block 0 nor block 2 gets a franchise line, and
  // block 2's empty genres print "()". Block 3, whose parent id 50 is in the list, names that
  // film's title.
  const std::vector<ReleaseBlock> blocks = buildNewReleasePage(t.game);
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[0].name, "\nTHE BIG DAY");
  EXPECT_FALSE(blocks[0].season);
  EXPECT_FALSE(blocks[0].franchise);
  EXPECT_EQ(blocks[0].rule, "\n⎯⎯⎯⎯⎯⎯⎯⎯⎯");
  EXPECT_EQ(blocks[0].kindLine, "\nTV-Series (Drama) - A story.");
  EXPECT_EQ(blocks[1].season, " - Season 2");
  EXPECT_EQ(blocks[1].stake, " 12% stake");
  EXPECT_FALSE(blocks[0].stake);
  EXPECT_FALSE(blocks[2].franchise);
  EXPECT_EQ(blocks[2].kindLine, "\nFeature Film () - A story.");
  EXPECT_EQ(blocks[3].franchise, " Part of the Origins franchise.");
}

TEST_F(NewReleasePageTest, VerdictsShowStarsOrAQuotedHeadlineByTheTone) {
  struct Case {
    double rating;
    std::int64_t metascore;
    VerdictTone tone;
  };
  // At metascore 30 the line between negative and mixed falls between ratings 2.995 and 3.0; at 70
  // the line between mixed and positive falls between 6.995 and 7.0.
  const Case cases[] = {{8.0, 70, VerdictTone::Positive},
                        {2.995, 30, VerdictTone::Negative},
                        {3.0, 30, VerdictTone::Mixed},
                        {6.995, 70, VerdictTone::Mixed},
                        {7.0, 70, VerdictTone::Positive}};
  for (const Case& c : cases) {
    Film film = careerFilm(1, "T");
    film.imbdRating = c.rating;
    film.imbdMetascore = c.metascore;
    EXPECT_EQ(verdictTone(releaseScore(film)), c.tone) << c.rating << " " << c.metascore;
  }
  Film film = released(1, "Night Shift");
  film.imbdRating = 8.0;
  film.imbdMetascore = 70;
  t.game.allFilmList = {film};
  // outlet, style, headline (and stars when the style is 1), three times.
  t.random.ints({1, 0, 0, 2, 1, 0, 0, 3, 2, 1});
  // Draws run: outlet 1, style 0, headline 0; then outlet 2, style 1, headline 0, stars 0; then
  // outlet 3, style 2, headline 1. Quoted headlines align right and the star line aligns left, and
  // the outlet line is upper-cased after a newline.
  const std::vector<ReleaseBlock> blocks = buildNewReleasePage(t.game);
  ASSERT_EQ(blocks.size(), 1u);
  const std::vector<ReleaseVerdict>& verdicts = blocks[0].verdicts;
  ASSERT_EQ(verdicts.size(), 3u);
  EXPECT_EQ(verdicts[0].firstLine(), "\n\"GRIPPING, INTENSE PLOT, MUST WATCH!\"");
  EXPECT_EQ(verdicts[0].outletLine(), "\nTHE REEL REVIEW");
  EXPECT_EQ(verdicts[1].firstLine(), "\n★★★★");
  EXPECT_EQ(verdicts[2].firstLine(), "\n\"EDGE-OF-YOUR-SEAT EXCITEMENT GUARANTEED!\"");
  EXPECT_EQ(verdicts[2].outlet, "Film Focus");
  EXPECT_TRUE(verdicts[0].alignedRight);
  EXPECT_FALSE(verdicts[1].alignedRight);
  EXPECT_TRUE(verdicts[2].alignedRight);
}

}  // namespace
}  // namespace lumora::testing
