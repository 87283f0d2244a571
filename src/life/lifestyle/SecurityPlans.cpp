/*
 * Manages the one security-plan weekly line and summarises the incident records for the security
 * screens. A plan is held as a weekly line item picked out by both its category and its expense
 * type. Selecting a plan replaces the first such line and cancelling removes it. Both save the
 * line list and set GameState::securityBonus, so the line and the bonus agree afterwards.
 * planInForce finds the plan again by matching the line's amount against each plan's price. The
 * risk profile, history rows and summary sentence only read game.allSecurityEvents.
 */
#include "life/lifestyle/SecurityPlans.hpp"

#include <algorithm>
#include <cstdio>

#include "life/lifestyle/LifestyleLines.hpp"
#include "life/lifestyle/SecurityCheck.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

using lifestyle_lines::currency;
using lifestyle_lines::firstLine;

// A line counts as the plan only when both fields match; a line with the right category but
// another expense type is ignored.
bool isSecurityLine(const WeeklyLineItem& line) {
  return line.category == kSecurityLineCategory && line.typeOfExpense == kSecurityPlanExpense;
}

}  // namespace

const std::array<SecurityPlan, 4>& securityPlans() {
  return kSecurityPlans;
}

bool hasSecurityLine(const Game& game) {
  return std::any_of(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), isSecurityLine);
}

// The plan is found by price, not title: the first plan whose price equals the line's amount wins.
// A line whose amount matches no plan gives none, even though hasSecurityLine reports true.
std::optional<std::size_t> planInForce(const Game& game) {
  const auto line =
      std::find_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), isSecurityLine);
  if (line == game.allWeeklyLineItems.end()) return std::nullopt;
  for (std::size_t i = 0; i < securityPlans().size(); ++i)
    if (line->amount == securityPlans()[i].price) return i;
  return std::nullopt;
}

void selectSecurityPlan(Game& game, const SecurityPlan& plan) {
  // Only the first matching line is erased before the new one is appended, so exactly one plan
  // line remains as long as at most one existed before.
  auto line = firstLine(game, isSecurityLine);
  if (line != game.allWeeklyLineItems.end()) game.allWeeklyLineItems.erase(line);
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = kSecurityLineCategory,
                                                   .title = plan.title,
                                                   .amount = plan.price,
                                                   .year = game.state.yearNumber,
                                                   .isExpense = true,
                                                   .typeOfExpense = kSecurityPlanExpense,
                                                   .energyBoost = 0});
  game.save(game.allWeeklyLineItems);
  game.set(&GameState::securityBonus, plan.bonus);
}

void cancelSecurityPlan(Game& game) {
  auto line = firstLine(game, isSecurityLine);
  if (line != game.allWeeklyLineItems.end()) game.allWeeklyLineItems.erase(line);
  game.save(game.allWeeklyLineItems);
  // The bonus is reset even when no plan line was found.
  game.set(&GameState::securityBonus, std::int64_t{0});
}

RiskProfile riskProfile(const Game& game) {
  RiskProfile profile;
  profile.risk = fameRiskPercent(game.state.saveFameLevel);
  // hasHistory is true for any record, even one with zero attempts.
  profile.hasHistory = !game.allSecurityEvents.empty();
  for (const SecurityEvent& event : game.allSecurityEvents) {
    profile.attempts += event.attempts;
    profile.prevented += event.prevented;
    profile.moneyLosses += event.moneyLosses;
  }
  return profile;
}

SecurityHistoryRow securityHistoryRow(const SecurityEvent& event) {
  SecurityHistoryRow row;
  // An unknown kind leaves title, loss and suffix empty, but share and tally are still filled
  // below.
  switch (event.typeOfEvent) {
    case kStalkingEvent:
      row = {"Paparazzi & Stalkers", "-" + std::to_string(event.energyLosses), " Energy Lost"};
      break;
    case kBreakInEvent:
      row = {"Break-In", "-" + currency(event.moneyLosses), " in Damages"};
      break;
    case kSocialHackEvent:
      row = {"Social Hacking", std::to_string(event.fanLosses), " Fans Lost"};
      break;
    case kIdentityTheftEvent:
      row = {"Identity Theft", "-" + currency(event.moneyLosses), " in Lossed"};
      break;
    case kBlackmailEvent:
      row = {"Blackmail", "-" + currency(event.moneyLosses), " in Extortion"};
      break;
    default:
      break;
  }
  // Zero or negative attempts show "0%" instead of dividing. Otherwise the share is rounded to
  // whole percent: 2 prevented of 3 attempts gives 66.67, printed as "67%".
  if (event.attempts < 1) {
    row.share = "0%";
  } else {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f%%", double(event.prevented) / double(event.attempts) * 100);
    row.share = buffer;
  }
  // The leading newline puts the tally on its own line under the share.
  row.tally = "\n" + std::to_string(event.prevented) + " of " + std::to_string(event.attempts) + " Prevented";
  return row;
}

std::vector<SecurityEvent> sortSecurityEventsNewestFirst(std::vector<SecurityEvent> events) {
  // The sort is stable, so records with the same week keep their list order. The vector is taken
  // by value, so the caller's list keeps its order.
  std::stable_sort(events.begin(), events.end(), [](const SecurityEvent& a, const SecurityEvent& b) {
    return a.mostRecentWeek > b.mostRecentWeek;
  });
  return events;
}

std::optional<std::string> securitySummaryText(const Game& game) {
  if (game.allSecurityEvents.empty()) return std::nullopt;
  const auto sorted = sortSecurityEventsNewestFirst(game.allSecurityEvents);
  // After the sort, the front is the record with the highest mostRecentWeek; among ties it is the
  // one earliest in the list.
  return "Most recently, " + lowercasedText(sorted.front().mostRecentEvent);
}

}  // namespace lumora
