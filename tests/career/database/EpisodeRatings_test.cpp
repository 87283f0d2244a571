/*
 * Covers the episode ratings page: collecting a season's ratings records, flattening them into
 * per-episode rows, and the titles, percentage changes and symbols shown beside each row.
 */
#include "career/database/EpisodeRatings.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseTestRecords.hpp"

namespace lumora::testing {
namespace {

TEST(EpisodeRatings, AFirstSeasonGoesOnThroughLaterSeasonsByTheirIds) {
  const std::vector<Ratings> ratings = {seasonRatings(30, 3, {900}, "Show", 10),
                                        seasonRatings(10, 1, {1000, 1200}),
                                        seasonRatings(20, 2, {800}, "Show", 10), seasonRatings(40, 1, {5})};
  // Asked for id 10, a first season, the result takes its own record plus the seasons whose
  // parentSeriesId is 10, ordered 10, 20, 30. Film 40 has no parent link and is left out.
  const std::vector<Ratings> records = episodeRatingsRecords(ratings, 10);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].filmId, 10);
  EXPECT_EQ(records[1].filmId, 20);
  EXPECT_EQ(records[2].filmId, 30);
  // Rows carry season, viewers and episode number, with episodes counting from 1 within each
  // season.
  EXPECT_EQ(episodeRows(records),
            (std::vector<RatingsCopy>{{1, 1000, 1}, {1, 1200, 2}, {2, 800, 1}, {3, 900, 1}}));
  // A later season's page shows its own records only.
  EXPECT_EQ(episodeRatingsRecords(ratings, 20).size(), 1u);
  // A season without a record yet has no rows; one with an empty list adds none.
  EXPECT_TRUE(episodeRatingsRecords(ratings, 99).empty());
  EXPECT_TRUE(episodeRows({seasonRatings(50, 1, {})}).empty());
}

TEST(EpisodeRatings, TitlesAndChangesAgainstTheRowAbove) {
  EXPECT_EQ(episodeTitle({2, 0, 1}), "S2 Premiere");
  EXPECT_EQ(episodeTitle({2, 0, 3}), "S2 Episode 3");
  // The change is measured against the row above: 2,000,000 after 2,500,000 is −500,000 /
  // 2,500,000 = −20.0%, shown with one decimal and a trailing blank.
  EXPECT_EQ(viewerChange(2'000'000, 2'500'000), (ViewerChange{ChangeDirection::Down, "-20.0% "}));
  EXPECT_EQ(viewerChange(1'125, 1'000), (ViewerChange{ChangeDirection::Up, "+12.5% "}));
  // A previous count of 0 gives no percentage and reads as flat, the same as an unchanged count.
  EXPECT_EQ(viewerChange(500, 0), (ViewerChange{ChangeDirection::Flat, ""}));
  EXPECT_EQ(viewerChange(500, 500), (ViewerChange{ChangeDirection::Flat, ""}));
  EXPECT_STREQ(changeSymbolName(ChangeDirection::Up), "arrow.up.square.fill");
  EXPECT_STREQ(changeSymbolName(ChangeDirection::Down), "arrow.down.square.fill");
  EXPECT_STREQ(changeSymbolName(ChangeDirection::Flat), "minus.square.fill");

  Film season = careerFilm(20, "The Roommates", kTelevisionSeries);
  season.seasonNumber = 2;
  EXPECT_EQ(episodeRatingsHeaderText(season), "Ratings: The Roommates (2026)");
  EXPECT_EQ(seasonViewershipText(season), "SEASON 2 VIEWERSHIP");
}

}  // namespace
}  // namespace lumora::testing
