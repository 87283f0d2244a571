#pragma once

#include <cstdint>
#include <string>

#include "money/Payments.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// What pay day shows on the summary.
struct PayDay {
  double income = 0.0;
  double expenses = 0.0;
  std::string incomeText;    // in greenPaletteUI
  std::string expensesText;  // in pinkPaletteUI, after " | "
  std::string fansText;      // "+1,250 FANS", "-40 FANS" or empty
  Ink fansColor{};
  bool isReleasingThisWeek = false;  // one of the actor's titles (not a commercial) came out last week
};

// The week's pay day: session fees of roles shot last week, commercial residuals, union dues,
// every payout stamped with this week, endorsements, the part-time job, less the weekly
// expenses. Changes the cash by the difference and resets the week's fan count.
PayDay settleWeeklyCash(Game& game);

namespace money {
// This subsystem's rows of the week's table.
WeekSteps weekSteps();
}  // namespace money

}  // namespace lumora
