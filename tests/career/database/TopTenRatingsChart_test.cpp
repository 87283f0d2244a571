/*
 * Tests the weekly viewing charts. For the week one before now, moved back by the given number of
 * weeks, topTenRatingsChart lists each season tracked that week with nonzero hours, most hours
 * first. It pairs those hours with the week before, which is 0 in a first week. The helpers label
 * the week and format changes. popularMedia ranks released films and series by popularity for the
 * popularity chart.
 */
#include "career/database/TopTenRatingsChart.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseTestRecords.hpp"

namespace lumora::testing {
namespace {

// Builds a season tracked in consecutive weeks from firstWeek, one week for each hours entry.
Ratings tracked(std::string title, std::int64_t season, std::int64_t firstWeek,
                std::vector<std::int64_t> hours) {
  Ratings r = seasonRatings(season, season, {1000}, std::move(title));
  for (std::size_t i = 0; i < hours.size(); ++i)
    r.weeksTracked.push_back(firstWeek + static_cast<std::int64_t>(i));
  r.hoursWatched = std::move(hours);
  return r;
}

TEST(TopTenRatingsChart, HoursOfTheChartedWeekMostFirst) {
  // Now is week 20; last week is 19.
  const std::vector<Ratings> ratings = {
      tracked("Steady", 1, 17, {100, 1200, 1500}),  // 19 is its third week
      tracked("New", 2, 19, {700}),                 // first week: no change
      tracked("Idle", 3, 18, {400, 0}),             // 0 hours: out
      tracked("Old", 4, 10, {900}),                 // not tracked in 19: out
      tracked("Tie", 5, 19, {700}),
  };
  // Steady had 1200 hours in week 18 and 1500 in week 19. New and Tie have equal hours and keep
  // their input order.
  EXPECT_EQ(topTenRatingsChart(ratings, 20, 0),
            (std::vector<TopTenRatings>{{"Steady", 1, 1200, 1500}, {"New", 2, 0, 700}, {"Tie", 5, 0, 700}}));
  // One week back is week 18.
  EXPECT_EQ(topTenRatingsChart(ratings, 20, 1),
            (std::vector<TopTenRatings>{{"Steady", 1, 100, 1200}, {"Idle", 3, 0, 400}}));
  EXPECT_TRUE(topTenRatingsChart(ratings, 20, 4).empty());
  // With now at 1 the charted week would be 0, and nothing is listed.
  EXPECT_TRUE(topTenRatingsChart(ratings, 1, 0).empty());
}

TEST(TopTenRatingsChart, AWeekWithoutItsHoursLeavesTheSeasonOut) {
  Ratings damaged = tracked("Damaged", 1, 17, {100});
  // Only week 17 has its hours. A tracked week with no matching hours entry leaves the season off
  // that week's chart.
  damaged.weeksTracked = {17, 18, 19};  // hours missing for 18 and 19
  EXPECT_TRUE(topTenRatingsChart({damaged}, 20, 0).empty());
  EXPECT_TRUE(topTenRatingsChart({damaged}, 20, 1).empty());
  EXPECT_EQ(topTenRatingsChart({damaged}, 20, 2), (std::vector<TopTenRatings>{{"Damaged", 1, 0, 100}}));
}

TEST(TopTenRatingsChart, LabelsAndChanges) {
  EXPECT_EQ(chartWeekText(0), "LAST WEEK");
  EXPECT_EQ(chartWeekText(1), "2 WEEKS AGO");
  EXPECT_EQ(chartWeekText(4), "5 WEEKS AGO");
  EXPECT_EQ(seasonChartTitle("Roommates", 2), "Roommates: S2");
  // The change is rounded relative to last week's hours, with a sign and a trailing space: 1500
  // against 1200 is +25%. With last week at 0, or a change that rounds to 0% such as 1001 against
  // 1000, there is no change.
  EXPECT_EQ(hoursChange(1500, 1200), (ViewerChange{ChangeDirection::Up, "+25% "}));
  EXPECT_EQ(hoursChange(900, 1200), (ViewerChange{ChangeDirection::Down, "-25% "}));
  EXPECT_EQ(hoursChange(900, 0), (ViewerChange{}));
  EXPECT_EQ(hoursChange(1001, 1000), (ViewerChange{}));  // rounds to no change
}

TEST(TopTenRatingsChart, PopularMediaOfReleasedFilmsAndSeries) {
  std::vector<Film> films;
  for (int i = 0; i < 12; ++i) {
    Film f = careerFilm(i, "Film " + std::to_string(i), i % 2 ? kTelevisionSeries : kFeatureFilm);
    f.weekReleased = 10;
    f.currentPopularity = 10.0 + i;
    films.push_back(f);
  }
  Film thisWeek = careerFilm(50, "This Week");
  thisWeek.weekReleased = 20;
  thisWeek.currentPopularity = 99;
  Film floor = careerFilm(51, "Floor");
  floor.currentPopularity = 5.0;
  Film ad = careerFilm(52, "", kCommercial);
  ad.currentPopularity = 90;
  // All three inserted films are left out: the one released in the current week, the one at
  // popularity 5.0 and the commercial. The twelve left are sorted by popularity, and a series
  // title gets ": S1".
  films.insert(films.begin(), {thisWeek, floor, ad});
  const std::vector<Film> popular = popularMedia(films, 20);
  ASSERT_EQ(popular.size(), 12u);  // the screen shows the first ten
  EXPECT_EQ(popular.front().title, "Film 11");
  EXPECT_EQ(popularMediaTitle(popular.front()), "Film 11: S1");
  EXPECT_EQ(popularMediaTitle(popular[1]), "Film 10");

  Film moving = careerFilm(1, "Moving");
  moving.currentPopularity = 62.4;
  moving.lastWeekPopularity = 60.9;
  // The popularity change is the difference in points and not a ratio: 62.4 - 60.9 = +1.5, and
  // 62.4 - 70 = -7.6.
  EXPECT_EQ(popularityChange(moving), (ViewerChange{ChangeDirection::Up, "+1.5% "}));
  EXPECT_EQ(popularityText(moving.currentPopularity), "62.4% ");
  moving.lastWeekPopularity = 62.4;
  EXPECT_EQ(popularityChange(moving), (ViewerChange{}));
  moving.lastWeekPopularity = 70;
  EXPECT_EQ(popularityChange(moving).text, "-7.6% ");
}

}  // namespace
}  // namespace lumora::testing
