#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// How a figure moved since last year: the small coloured text before it.
enum class ChangeTone { None, Rise, Fall };

struct ChangeText {
  std::string text;  // "+1↑", "-4↓", "+50%", "0%"; empty when nothing moved
  ChangeTone tone = ChangeTone::None;
};

// A count set against last year's ("+1↑" before 3).
struct SnapshotCount {
  std::int64_t count = 0;
  ChangeText change;
};

// An amount set against last year's: the change in percent, then the amount as text.
struct SnapshotAmount {
  ChangeText change;
  std::string valueText;
};

// The career snapshot: this in-game year against the one before.
struct CareerSnapshot {
  // The year lists the figures come from (acted roles and titles only).
  std::vector<Audition> allAuditionsThisYear;
  std::vector<Audition> allAuditionsLastYear;
  std::vector<WeeklyEarnings> allWeeklyEarningsThisYear;
  std::vector<WeeklyEarnings> allWeeklyEarningsLastYear;
  std::vector<Film> allFilmsReleasedThisYear;
  std::vector<Film> allFilmsReleasedLastYear;

  std::string bookingRatioText;  // "Booking Ratio: 37.5%" or "Booking Ratio: -"
  SnapshotCount submissions;
  SnapshotCount bookings;  // booked and worked within the same year
  SnapshotAmount pay;      // session fees and buyouts
  SnapshotAmount residuals;
  std::optional<std::string> bestPerformanceTitle;  // none: nothing wrapped this year
  SnapshotCount releases;
  std::string fansText;
  // Only once there is any box office / any television viewing at all.
  std::optional<SnapshotAmount> biggestOpeningWeekend;
  std::optional<SnapshotAmount> biggestPremiere;
};

CareerSnapshot careerSnapshot(const Game& game);

// d above 0: "+d↑" (rise); below 0: "d↓" (fall); 0: nothing.
ChangeText countChangeText(std::int64_t change);
// A change in percent, truncated toward zero: "+50%" for a rise (even "+0%"), "-25%" or "0%"
// for a fall, nothing when it did not move.
ChangeText percentChangeText(double percent);
// (now - before) / before x 100, or 0 when there was nothing before.
double percentChange(double now, double before);
// The pay and residual amounts: currency text of the current locale, whole units above 999,
// else up to two fraction digits without trailing zeros.
std::string snapshotMoneyText(double amount);

}  // namespace lumora
