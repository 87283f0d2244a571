#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "state/WeeklyLineTables.hpp"

// The security plans (one weekly line at a time) and the history of incidents they met.

namespace lumora {

const std::array<SecurityPlan, 4>& securityPlans();
// The plan in force, 0 to 3, known by its line's amount; none without a line or a known amount.
std::optional<std::size_t> planInForce(const Game& game);
bool hasSecurityLine(const Game& game);
void selectSecurityPlan(Game& game, const SecurityPlan& plan);
void cancelSecurityPlan(Game& game);
// The risk profile's figures: the risk and the tallies over every record.
struct RiskProfile {
  std::int64_t risk = 0;
  bool hasHistory = false;
  std::int64_t attempts = 0;
  std::int64_t prevented = 0;
  double moneyLosses = 0;
};
RiskProfile riskProfile(const Game& game);
// One history row: the kind's title, its loss and suffix, the prevented share and its tally.
struct SecurityHistoryRow {
  std::string title;
  std::string loss;
  std::string suffix;
  std::string share;
  std::string tally;
};
SecurityHistoryRow securityHistoryRow(const SecurityEvent& event);
// The records, latest incident first (stable); the list itself is never reordered.
std::vector<SecurityEvent> sortSecurityEventsNewestFirst(std::vector<SecurityEvent> events);
// "Most recently, " and the latest sentence in lower case; none without records.
std::optional<std::string> securitySummaryText(const Game& game);

}  // namespace lumora
