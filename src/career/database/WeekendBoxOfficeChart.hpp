#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/TitleRecords.hpp"

// Last weekend's box office: the player's films that took money in the week just ended.

namespace lumora {

struct BoxOfficeWeekend {
  std::int64_t filmId = 0;
  std::string filmTitle;
  std::int64_t weekendEarnings = 0;  // all territories
  std::int64_t totalGross = 0;       // all territories, as the film stands now
  friend bool operator==(const BoxOfficeWeekend&, const BoxOfficeWeekend&) = default;
};

// One line per film that opened in the charted week (even with nothing taken) or took more than
// nothing in it, largest takings first; equal takings keep their release order. The charted
// week is `changeWeeksByIncrement` weeks before the one just ended.
std::vector<BoxOfficeWeekend> weekendBoxOfficeChart(const std::vector<BoxOffice>& rows,
                                                    std::int64_t weekNumberForTracking,
                                                    std::int64_t changeWeeksByIncrement = 0);

// "Last Weekend (Week 29)"; the week before week 1 is week 52.
std::string lastWeekendText(std::int64_t weekNumber);

}  // namespace lumora
