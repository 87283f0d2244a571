/*
 * Checks the review scoring rules. A first-letter factor scales the critic and audience scores,
 * and scores map to icons and to truncated percent text. Scores from 0 to 100 fall into five
 * bands, and each band selects review lines and star counts through the game's random source.
 * Films come from rated, which sets the metascore, rating and rating count on a career film.
 * Scripted draws from TestGame's random pick exact lines, so each text check relies on the order
 * in which the functions draw.
 */
#include "career/reviews_awards/ReviewScores.hpp"

#include <gtest/gtest.h>

#include <set>

#include "../database/DatabaseTestRecords.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Every film gets id 1; only the title and the three rating fields vary between cases.
Film rated(std::string title, std::int64_t metascore, double rating, std::int64_t ratings) {
  Film film = careerFilm(1, std::move(title));
  film.imbdMetascore = metascore;
  film.imbdRating = rating;
  film.numImbdRatings = ratings;
  return film;
}

TEST(ReviewScores, TitleLetterFactorsFollowTheFirstPlainLetter) {
  struct Case {
    const char* title;
    double critic;
    double audience;
  };
  // Only a plain letter at the title's first byte counts, in either case. An empty title, a digit,
  // a leading space, a quote mark or an accented first letter all leave both factors at 1.0. The
  // two factors differ per letter: m gives 0.82 to critics but 0.95 to the audience.
  const Case cases[] = {
      {"apple", 0.94, 0.88},       {"Moon", 0.82, 0.95}, {"night", 1.06, 1.05},   {"Zebra", 1.18, 1.08},
      {"zebra", 1.18, 1.08},       {"park", 1.08, 1.18}, {"kite", 0.84, 0.82},    {"", 1.0, 1.0},
      {"7 Days", 1.0, 1.0},        {" apple", 1.0, 1.0}, {"\"Hello\"", 1.0, 1.0}, {"Éclair", 1.0, 1.0},
      {"a\xCC\x81pple", 1.0, 1.0},  // a with a combining accent is another character
  };
  for (const Case& c : cases) {
    // The title is streamed as the failure message so a broken case names itself.
    EXPECT_NEAR(titleLetterFactor(c.title), c.critic, 1e-9) << c.title;
    EXPECT_NEAR(titleLetterTableFactor(c.title), c.audience, 1e-9) << c.title;
  }
}

TEST(ReviewScores, ScoresIconsAndPercentagesAtTheirThresholds) {
  struct Case {
    Film film;
    double critic;
    const char* criticText;
    const char* criticIcon;
    double audience;
    const char* audienceText;
    const char* audienceIcon;
  };
  // The expected scores follow metascore × critic factor and rating × 10 × audience factor. For
  // moon, 90 × 0.82 = 73.8 and 5.0 × 10 × 0.95 = 47.5. For pond, 50 × 1.08 = 54 and 8.0 × 10 ×
  // 1.18 = 94.4. Paired rows differ only in the rating count, pinning where the top icon switches
  // on: 80 ratings for critics, 500 for the audience.
  const Case cases[] = {
      // m takes 0.82: 73.8 whatever the count.
      {rated("moon", 90, 5.0, 100000), 73.8, "73%", "bananaOnly.png", 47.5, "47%", "rottenPopcorn.png"},
      // z takes 1.18, capped at 100; the fresh icon counts audience ratings, 79 is too few.
      {rated("zoo", 90, 8.0, 79), 100.0, "100%", "bananaOnly.png", 86.4, "86%", "popcornOnly.png"},
      {rated("zoo", 90, 8.0, 80), 100.0, "100%", "certifiedFreshBanana.png", 86.4, "86%", "popcornOnly.png"},
      // p takes 1.18 for the audience: 94.4.
      {rated("pond", 50, 8.0, 499), 54.0, "54%", "spoiledBanana.png", 94.4, "94%", "popcornOnly.png"},
      {rated("pond", 50, 8.0, 500), 54.0, "54%", "spoiledBanana.png", 94.4, "94%", "verifiedHot.png"},
      {rated("", 0, 0.0, 1000), 0.0, "0%", "spoiledBanana.png", 0.0, "0%", "rottenPopcorn.png"},
  };
  for (const Case& c : cases) {
    // Title and rating count label each failure, since several rows share a title.
    const std::string what = c.film.title + " " + std::to_string(c.film.numImbdRatings);
    EXPECT_NEAR(criticScore(c.film), c.critic, 1e-9) << what;
    EXPECT_EQ(scorePercentText(criticScore(c.film)), c.criticText) << what;
    EXPECT_EQ(criticIconName(c.film), c.criticIcon) << what;
    EXPECT_NEAR(audienceScore(c.film), c.audience, 1e-9) << what;
    EXPECT_EQ(scorePercentText(audienceScore(c.film)), c.audienceText) << what;
    EXPECT_EQ(audienceIconName(c.film), c.audienceIcon) << what;
  }
}

TEST(ReviewScores, PercentTextTruncatesAndThresholdsCompareTheUnroundedScore) {
  EXPECT_EQ(scorePercentText(87.9), "87%");
  EXPECT_EQ(scorePercentText(74.99), "74%");
  EXPECT_EQ(scorePercentText(59.99), "59%");
  // Truncation goes toward zero, so a negative score keeps its sign and drops the fraction rather
  // than becoming -4.
  EXPECT_EQ(scorePercentText(-3.7), "-3%");
  // An empty title leaves the ratings as they are: 74.99 is below the fresh line, 75 is on it.
  Film below = rated("", 0, 5.999, 1000);
  EXPECT_EQ(audienceIconName(below), "rottenPopcorn.png");
  EXPECT_EQ(scorePercentText(audienceScore(below)), "59%");
  Film film = rated("", 75, 5.0, 1000);
  // A metascore of exactly 75 with 1000 ratings is enough for the certified critic icon.
  EXPECT_EQ(criticIconName(film), "certifiedFreshBanana.png");
}

TEST(ReviewBands, SplitAtTheirEdgesAndNoneOutsideTheScale) {
  // Bands are 20 points wide, and the first also takes 0: 0–20 is band 1, 21–40 band 2, up to
  // 81–100 band 5. Anything below 0 or above 100 has no band.
  const std::pair<std::int64_t, std::optional<std::size_t>> cases[] = {{0, 1},
                                                                       {20, 1},
                                                                       {21, 2},
                                                                       {40, 2},
                                                                       {41, 3},
                                                                       {60, 3},
                                                                       {61, 4},
                                                                       {80, 4},
                                                                       {81, 5},
                                                                       {100, 5},
                                                                       {-1, std::nullopt},
                                                                       {101, std::nullopt}};
  for (const auto& [score, band] : cases) EXPECT_EQ(reviewBand(score), band) << score;
}

TEST(ReviewTexts, SpliceTheTitleAsStoredAndDrawUniformlyFromTheBand) {
  TestGame t;
  // Band 4's first line, an empty title leaving its place empty.
  t.random.ints({0});
  // The expected text opens with a space because the line starts with the title marker, which the
  // empty title replaces with nothing.
  EXPECT_EQ(criticReviewText(4, "", t.random),
            " is a standout piece of filmmaking — smart, engaging, and beautifully crafted.");
  t.random.ints({0});
  // The title's colon and numerals pass into the band 1 audience line unchanged.
  EXPECT_EQ(audienceReviewText(1, "DOOM: Part II", t.random),
            "bruh DOOM: Part II was actual pain. like i need therapy now.");
  // No band: no text and one star, with no draw.
  EXPECT_EQ(criticReviewText(std::nullopt, "X", t.random), "");
  EXPECT_EQ(audienceStars(std::nullopt, t.random), 1);
  // The last line of each pool is reachable: the draw spans the whole pool.
  for (std::size_t band = 1; band <= kReviewBandCount; ++band) {
    // Scripting size − 1 checks that the draw's upper end is inclusive. The expected text is built
    // with spliceTitle, so the test does not restate the pool.
    t.random.ints({std::int64_t(criticReviewLines(band).size()) - 1});
    EXPECT_EQ(criticReviewText(band, "T", t.random), spliceTitle(criticReviewLines(band).back(), "T"));
  }
}

TEST(ReviewTexts, StarsStayInTheirBandsRange) {
  TestGame t;
  // Star ranges for bands 1 to 5; neighbouring ranges overlap.
  const std::pair<std::int64_t, std::int64_t> ranges[] = {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}};
  for (std::size_t band = 1; band <= kReviewBandCount; ++band) {
    std::set<std::int64_t> seen;
    // The 200 unscripted draws are expected to reach both ends of each band's range, so the lowest
    // and highest values seen must match ranges.
    for (int i = 0; i < 200; ++i) seen.insert(audienceStars(band, t.random));
    EXPECT_EQ(*seen.begin(), ranges[band - 1].first) << band;
    EXPECT_EQ(*seen.rbegin(), ranges[band - 1].second) << band;
  }
}

TEST(ReviewPools, EveryCriticLineNamesTheTitleOnceAndAudiencePoolsMixBothKinds) {
  for (std::size_t band = 1; band <= kReviewBandCount; ++band) {
    for (const std::string& line : criticReviewLines(band)) {
      const auto first = line.find(kTitleMarker);
      ASSERT_NE(first, std::string::npos) << line;
      // Searching again from first + 1 finds no second marker, so each critic line names the title
      // exactly once.
      EXPECT_EQ(line.find(kTitleMarker, first + 1), std::string::npos) << line;
    }
    std::size_t naming = 0;
    for (const std::string& line : audienceReviewLines(band))
      naming += line.find(kTitleMarker) != std::string::npos;
    // Each audience pool must hold at least one line with the title and at least one without.
    EXPECT_GT(naming, 0u) << band;
    EXPECT_LT(naming, audienceReviewLines(band).size()) << band;
  }
}

TEST(ReviewPools, HoldTheGivenSampleLinesWordForWord) {
  // Exact string match, typographic apostrophes and dashes included.
  const auto holds = [](const TextTable& pool, const std::string& line) {
    return std::find(pool.begin(), pool.end(), line) != pool.end();
  };
  EXPECT_TRUE(
      holds(criticReviewLines(1),
            "There’s bad, and then there’s {title} — a film so hollow it practically evaporates on screen."));
  EXPECT_TRUE(holds(criticReviewLines(2), "Even at its best, {title} barely rises above average."));
  EXPECT_TRUE(holds(criticReviewLines(3), "It’s not perfect, but {title} has moments that genuinely work."));
  EXPECT_TRUE(holds(criticReviewLines(5),
                    "Every once in a while a film comes along that changes you. {title} is that film."));
  EXPECT_TRUE(holds(audienceReviewLines(1), "i'd rather watch paint dry. fr."));
  EXPECT_TRUE(holds(audienceReviewLines(1), "zero stars isn’t an option so here we are."));
  EXPECT_TRUE(holds(audienceReviewLines(2), "not trash, but def recyclable."));
  EXPECT_TRUE(holds(audienceReviewLines(3), "ok real talk {title} was mid but like… enjoyable mid."));
  EXPECT_TRUE(holds(audienceReviewLines(4), "a beautiful mess. but still beautiful."));
  EXPECT_TRUE(holds(audienceReviewLines(5), "no skips. just vibes and tears."));
  // Indexes 4 and 20 hold the same outlet, so the outlet list may repeat names.
  EXPECT_EQ(criticOutlets()[4], "Cinema Chronicles");
  EXPECT_EQ(criticOutlets()[20], "Cinema Chronicles");
  EXPECT_EQ(criticOutlets().back(), "Screen Scene");
}

}  // namespace
}  // namespace lumora::testing
