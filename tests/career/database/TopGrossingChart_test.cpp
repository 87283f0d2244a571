/*
 * Tests the all-time box office chart. A fixed table of 200 films is joined by the game's own
 * films whose Domestic opening is above 50 million. Each merged film sums its territories and is
 * placed by worldwide gross. A rank is the 1-based position of the first row with the title, shown
 * as "#n" or "Unranked".
 */
#include "career/database/TopGrossingChart.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseTestRecords.hpp"

namespace lumora::testing {
namespace {

TEST(TopGrossingChart, FixedTableWithoutCareerOpeners) {
  const std::vector<MovieRecord> chart = topGrossingFilms({});
  ASSERT_EQ(chart.size(), 200u);
  EXPECT_EQ(chart.front().title, topGrossingFilmsTable().front().title);
  EXPECT_EQ(topGrossingRankText(topGrossingRank(chart, chart[4].title)), "#5");
  EXPECT_EQ(topGrossingRankText(topGrossingRank(chart, "Nobody Saw This")), "Unranked");
}

// The Domestic row, territory 0, opened with exactly 50 million, which is not enough. The title
// stays out even though its worldwide gross is large.
TEST(TopGrossingChart, AnOpeningOfExactlyFiftyMillionIsNotMerged) {
  const std::vector<BoxOffice> rows = {boxOfficeRow(1, 0, 50'000'000, 900'000'000, "Close Call"),
                                       boxOfficeRow(1, 1, 40'000'000, 100'000'000, "Close Call")};
  const std::vector<MovieRecord> chart = topGrossingFilms(rows);
  EXPECT_EQ(chart.size(), 200u);
  EXPECT_EQ(topGrossingRankText(topGrossingRank(chart, "Close Call")), "Unranked");
}

TEST(TopGrossingChart, MergedOnceWithEveryTerritoryAndPlacedByWorldwideGross) {
  // Big One appears once, with its three territories summed: 400M + 150M + 50.0000007M gives
  // 600,000,000. Its domestic figure is territory 0's gross. No Home has no territory 0 row.
  const std::vector<BoxOffice> rows = {boxOfficeRow(1, 0, 60'000'000, 400'000'000, "Big One"),
                                       boxOfficeRow(2, 1, 80'000'000, 900'000'000, "No Home"),
                                       boxOfficeRow(1, 1, 55'000'000, 150'000'000, "Big One"),
                                       boxOfficeRow(1, 2, 10'000'000, 50'000'000.7, "Big One")};
  const std::vector<MovieRecord> chart = topGrossingFilms(rows);
  ASSERT_EQ(chart.size(), 201u);  // the film without a Domestic row is left out
  const auto rank = topGrossingRank(chart, "Big One");
  ASSERT_TRUE(rank.has_value());
  const MovieRecord& merged = chart[*rank - 1];
  EXPECT_EQ(merged.worldwide, 600'000'000);
  EXPECT_EQ(merged.domestic, 400'000'000);
  EXPECT_EQ(merged.year, 2026);
  EXPECT_EQ(merged.realOrGame, 1);
  // Everything above the merged row grossed at least as much, and everything below grossed less.
  for (std::size_t i = 0; i < chart.size(); ++i) {
    if (i < *rank - 1) {
      EXPECT_GE(chart[i].worldwide, 600'000'000) << i;
    } else if (i > *rank - 1) {
      EXPECT_LT(chart[i].worldwide, 600'000'000) << i;
    }
  }
}

TEST(TopGrossingChart, ATitleSharedWithAFixedRowTakesTheHigherPosition) {
  const MovieRecord& fixed = topGrossingFilmsTable()[150];
  const std::vector<BoxOffice> tie = {
      boxOfficeRow(1, 0, 60'000'000, static_cast<double>(fixed.worldwide), fixed.title)};
  std::vector<MovieRecord> chart = topGrossingFilms(tie);
  // A tie sorts the merged row below the fixed one; the rank is the fixed row's.
  const auto rank = topGrossingRank(chart, fixed.title);
  ASSERT_TRUE(rank.has_value());
  EXPECT_EQ(chart[*rank - 1].realOrGame, 0);
  EXPECT_EQ(chart[*rank].realOrGame, 1);

  // With 3 billion worldwide, the merged row outranks every fixed row, and the title takes rank 1.
  const std::vector<BoxOffice> bigger = {boxOfficeRow(1, 0, 3e9, 3e9, fixed.title)};
  chart = topGrossingFilms(bigger);
  EXPECT_EQ(topGrossingRank(chart, fixed.title), 1u);
}

}  // namespace
}  // namespace lumora::testing
