#pragma once

#include <cstdint>

namespace lumora {

struct CalendarWeek {
  std::int64_t week = 1;  // week of the year, 1 to 52
  std::int64_t year = 0;
  friend bool operator==(const CalendarWeek&, const CalendarWeek&) = default;
};

// The week of the year and the year of an absolute week (a `weekNumberForTracking` value)
// as the player is shown it, seen from the current `weekNumber` of `yearNumber`: the
// absolute week modulo 52, in this year unless that week of the year has already gone by,
// then in the next. A remainder of 0 is week 52 (absolute week 52 is the last week of
// the first year), so it stays in the year it belongs to.
CalendarWeek calendarWeekOf(std::int64_t absoluteWeek, std::int64_t weekNumber, std::int64_t yearNumber);

}  // namespace lumora
