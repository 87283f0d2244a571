#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "text/NumberText.hpp"
#include "week/WeekCalendar.hpp"

namespace lumora {
namespace {

TEST(WeekCalendar, AnAbsoluteWeekIsShownAsAWeekOfThisYearOrTheNext) {
  const struct {
    std::int64_t absolute, weekNumber;
    CalendarWeek shown;
  } cases[] = {
      {5, 1, {5, 2025}},     {52, 40, {52, 2025}},  // the last week of the first year
      {53, 40, {1, 2026}},                          // gone by this year: next year's week 1
      {104, 2, {52, 2025}},  // a remainder of 0 is week 52, not week 1 of the next year
      {104, 52, {52, 2025}}, {60, 10, {8, 2026}},  {60, 8, {8, 2025}}, {-4, 1, {48, 2025}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calendarWeekOf(c.absolute, c.weekNumber, 2025), c.shown)
        << c.absolute << " in week " << c.weekNumber;
  }
}

// One rule with the integer guard: not-a-number counts as 0, infinity holds at the bound.
TEST(SafeNumbers, NotANumberCountsAsZeroAndInfinityHoldsAtTheBound) {
  EXPECT_EQ(toInt64Saturating(12.9), 12);
  EXPECT_EQ(toInt64Saturating(-12.9), -12);
  EXPECT_EQ(toInt64Saturating(std::nan("")), 0);
  EXPECT_EQ(toInt64Saturating(std::numeric_limits<double>::infinity()),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(toInt64Saturating(-std::numeric_limits<double>::infinity()),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(toInt64Saturating(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(finiteOrZero(2.5), 2.5);
  EXPECT_EQ(finiteOrZero(-std::numeric_limits<double>::infinity()), 0.0);
}

}  // namespace
}  // namespace lumora
