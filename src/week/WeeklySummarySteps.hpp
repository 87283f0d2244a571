#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "week/ActivityFeed.hpp"
#include "week/RandomEvents.hpp"

namespace lumora {

// The summary declares what it shows; the subsystems' steps fill it in (pay day in
// money/CashSettlement, the partner leaving in life/relationships/PartnerWeek).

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

// The alert the summary presents when the partner leaves (one action that only closes it).
struct PartnerLeavingAlert {
  std::string title;
  std::string message;
  std::string actionTitle;  // "💔" after a break-up, "✍️" after a divorce
};

// The second half of the week, run once when the weekly summary loads: the summary-load steps
// of the week's table (week/WeekSteps.hpp), in order. The result is what the summary shows.
struct WeeklySummary {
  std::int64_t energy = 0;  // the energy after syndication, before anything else moves it
  PayDay payDay;
  WeeklyEvents events;
  MergedActivityFeed feed;
  bool showsReleaseButton = false;              // "RELEASING THIS WEEK "
  std::optional<std::string> nominationsTitle;  // "OSKAR NOMINATIONS " or "EMME NOMINATIONS "
};
WeeklySummary runWeeklySummarySecondHalf(Game& game);

// What the summary does each time it comes into view (the summary-appear steps): the week-31
// free-energy question is asked first (the screen presents it), then the family and partner
// week runs.
struct WeeklySummaryAppearance {
  bool offersFreeEnergy = false;
  std::optional<PartnerLeavingAlert> partnerAlert;
};
WeeklySummaryAppearance runWeeklySummaryAppearance(Game& game);

// What the week's steps hand to the summary screen.
struct WeekOutcome {
  WeeklySummary summary;
  WeeklySummaryAppearance appearance;
};

// Closing the summary: the summary-close steps of the week's table.
void closeWeeklySummary(Game& game);

// This year's nominations of the film show (filmType 0) or the television show (1) exist.
bool hasNominations(const Game& game, std::int64_t filmType);
// The award nominations button of weeks 4 (film) and 8 (television): its title when this
// year's nominations of that show exist.
std::optional<std::string> nominationsButtonTitle(const Game& game);

// The award show the nominations button opens: sets weeklyAwardIsEmme. False in weeks with no
// nominations button (the tap then does nothing).
bool chooseWeeklyAwardShow(Game& game);

// The week-31 question that rewards 250 energy, asked while it was never answered.
bool shouldOfferFreeEnergy(const GameState& state);
inline constexpr const char* kFreeEnergyTitle = "🔥 FREE ENERGY 🔥";
std::string freeEnergyMessage(const GameState& state);
// The four answers, in order; the first also asks for a store review.
const std::vector<std::string>& freeEnergyAnswers();
// Any answer: +250 energy, the question counted as answered (its action posts
// "mainNotification" once it has committed).
void grantFreeEnergy(Game& game);

}  // namespace lumora
