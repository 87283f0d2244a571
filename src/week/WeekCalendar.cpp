/*
 * Maps an absolute week to the week and year the player is shown.
 */
#include "week/WeekCalendar.hpp"

namespace lumora {

CalendarWeek calendarWeekOf(std::int64_t absoluteWeek, std::int64_t weekNumber, std::int64_t yearNumber) {
  // Adding 52 before the second modulo keeps negative weeks in range: -1 gives -1, then 51, then
  // 51.
  std::int64_t week = ((absoluteWeek % 52) + 52) % 52;
  if (week == 0) week = 52;
  return {week, week < weekNumber ? yearNumber + 1 : yearNumber};
}

}  // namespace lumora
