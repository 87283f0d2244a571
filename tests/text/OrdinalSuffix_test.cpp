/*
 * Checks ordinal suffixes and the lookup of the film that a sequel continues.
 */
#include <gtest/gtest.h>

#include "career/database/ParentSeriesFilms.hpp"
#include "text/NumberText.hpp"

namespace lumora {
namespace {

// The last digit chooses the suffix unless the last two digits are 11 to 13: 111 and 1011 take TH,
// while 101 and 1003 take ST and RD.
TEST(OrdinalSuffix, ByTheLastDigitsTeensAside) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "ST"},  {21, "ST"}, {101, "ST"},  {11, "TH"}, {111, "TH"}, {1011, "TH"}, {2, "ND"},  {22, "ND"},
      {12, "TH"}, {3, "RD"},  {1003, "RD"}, {13, "TH"}, {113, "TH"}, {10, "TH"},   {14, "TH"}, {0, "TH"}};
  for (const auto& [n, suffix] : cases) EXPECT_EQ(ordinalSuffix(n), suffix) << n;
}

// Only the film whose filmId equals the sequel's parentSeriesId is found, wherever it sits in the
// list, and -1 matches none.
TEST(ParentSeriesFilms, FindsTheTitleASequelContinues) {
  Film first;
  first.filmId = 4;
  Film other;
  other.filmId = 5;
  Film sequel;
  sequel.filmId = 9;
  sequel.parentSeriesId = 4;
  const std::vector<Film> films{other, first, sequel};
  const std::vector<Film> parents = parentSeriesFilms(films, sequel);
  ASSERT_EQ(parents.size(), 1u);
  EXPECT_EQ(parents[0].filmId, 4);
  sequel.parentSeriesId = -1;
  EXPECT_TRUE(parentSeriesFilms(films, sequel).empty());
}

}  // namespace
}  // namespace lumora
