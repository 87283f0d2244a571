#include "career/database/WeekendBoxOfficeChart.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseTestRecords.hpp"

namespace lumora::testing {
namespace {

// A film released in `releaseWeek` and tracked in the weeks after it, one row per territory.
std::vector<BoxOffice> film(std::int64_t filmId, const std::string& title, std::int64_t releaseWeek,
                            std::vector<std::vector<double>> weeklyByTerritory, double opening = 1000) {
  std::vector<BoxOffice> rows;
  for (std::size_t c = 0; c < weeklyByTerritory.size(); ++c) {
    BoxOffice row = boxOfficeRow(filmId, static_cast<std::int64_t>(c), opening, opening, title);
    row.weekNumberForTracking = releaseWeek;
    for (std::size_t w = 0; w < weeklyByTerritory[c].size(); ++w) {
      row.boxOfficeWeeklyEarnings.push_back(weeklyByTerritory[c][w]);
      row.weeksTracked.push_back(releaseWeek + 1 + static_cast<std::int64_t>(w));
      row.totalGross += weeklyByTerritory[c][w];
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<BoxOffice> join(std::initializer_list<std::vector<BoxOffice>> films) {
  std::vector<BoxOffice> rows;
  for (const auto& f : films) rows.insert(rows.end(), f.begin(), f.end());
  return rows;
}

TEST(WeekendBoxOfficeChart, OpenersLaterWeeksAndLeftOuts) {
  // The week just ended is 19 (now 20).
  const std::vector<BoxOffice> rows = join({
      film(1, "Opener", 19, {{}, {}}, 1500),                          // opened last weekend: 3,000 both ways
      film(2, "Still Going", 16, {{100, 200, 300}, {10, 20, 30.9}}),  // its third tracked week is 19
      film(3, "Gone", 12, {{100, 50}}),                               // last tracked in week 14
      film(4, "Nothing Taken", 17, {{5, 0}, {7, 0}}),                 // took 0 in week 19
      film(5, "Zero Opener", 19, {{}}, 0),                            // opened with nothing: still listed
  });
  const std::vector<BoxOfficeWeekend> chart = weekendBoxOfficeChart(rows, 20);
  EXPECT_EQ(chart, (std::vector<BoxOfficeWeekend>{{1, "Opener", 3000, 3000},
                                                  {2, "Still Going", 330, 2000 + 600 + 60},
                                                  {5, "Zero Opener", 0, 0}}));
  EXPECT_TRUE(weekendBoxOfficeChart({}, 20).empty());
}

TEST(WeekendBoxOfficeChart, EqualTakingsKeepReleaseOrderAndShortRowsAreSkipped) {
  std::vector<BoxOffice> rows =
      join({film(1, "Older", 15, {{0, 0, 0, 50}}), film(2, "Newer", 17, {{0, 50}})});
  EXPECT_EQ(weekendBoxOfficeChart(rows, 20),
            (std::vector<BoxOfficeWeekend>{{1, "Older", 50, 1050}, {2, "Newer", 50, 1050}}));
  // A damaged territory row shorter than the film's first row adds nothing for that week.
  rows = join({film(7, "Patchy", 17, {{10, 40}, {5}})});
  EXPECT_EQ(weekendBoxOfficeChart(rows, 20), (std::vector<BoxOfficeWeekend>{{7, "Patchy", 40, 2055}}));
}

TEST(WeekendBoxOfficeChart, LastWeekendLabel) {
  EXPECT_EQ(lastWeekendText(1), "Last Weekend (Week 52)");
  EXPECT_EQ(lastWeekendText(30), "Last Weekend (Week 29)");
}

}  // namespace
}  // namespace lumora::testing
