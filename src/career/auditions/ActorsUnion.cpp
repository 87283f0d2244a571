/*
 * Counts booked principal and union roles from the audition list, decides union eligibility from
 * those roles and the cash on hand, and carries out joining: the fee is taken, the member flag and
 * year are set, one dues line is added and the changed fields are saved. joinUnion takes the
 * eligibility count from its caller but checks cash again itself, so a stale count can never spend
 * cash that is no longer there. The membership card's counters and the residuals total are plain
 * scans that keep no state.
 */
#include "career/auditions/ActorsUnion.hpp"

#include <algorithm>

namespace lumora {

// Counts only roles whose isPrincipal is exactly 1 and whose stage is kStageBooked or later; an
// empty list gives 0.
std::int64_t bookedPrincipalRoleCount(const std::vector<Audition>& auditions) {
  return std::count_if(auditions.begin(), auditions.end(),
                       [](const Audition& a) { return a.isPrincipal == 1 && a.funnelStage >= kStageBooked; });
}

// The two flags are set independently, so eligibility() runs from 0 to 2; e.g. three booked
// principal roles with 2,000 cash gives principalRolesMet true, cashMet false, eligibility 1.
UnionEligibility unionEligibility(const Game& game) {
  return UnionEligibility{
      .principalRolesMet = bookedPrincipalRoleCount(game.allAuditionList) >= kUnionPrincipalRolesRequired,
      .cashMet = game.state.totalCashAvailable >= kUnionMembershipFee};
}

void addUnionDuesLineItem(Game& game) {
  auto& lines = game.allWeeklyLineItems;
  // An existing line of the dues type returns before anything is appended or saved, so a second
  // call adds nothing.
  if (std::any_of(lines.begin(), lines.end(),
                  [](const WeeklyLineItem& l) { return l.typeOfExpense == kUnionDuesExpense; })) {
    return;
  }
  lines.push_back(unionDuesLineItem(game.state.yearNumber));
  game.save(lines);
}

JoinUnionResult joinUnion(Game& game, std::int64_t eligibility) {
  // Anything below 2 (both terms met) is refused before any state changes.
  if (eligibility < 2) return JoinUnionResult::NotEligible;
  GameState& state = game.state;
  // Cash may have changed since the page counted eligibility, so it is checked again; e.g. 2,500
  // cash against the 3,000 fee refuses with nothing changed.
  if (state.totalCashAvailable < kUnionMembershipFee) return JoinUnionResult::NotEnoughCash;
  state.totalCashAvailable -= kUnionMembershipFee;
  state.isSAG = 1;
  state.memberSince = state.yearNumber;
  // The dues line is stored by its own call; only the three state fields changed above are saved
  // next.
  addUnionDuesLineItem(game);
  game.save(&GameState::totalCashAvailable, &GameState::memberSince, &GameState::isSAG);
  return JoinUnionResult::Joined;
}

std::int64_t unionRoleCount(const std::vector<Audition>& auditions) {
  return std::count_if(auditions.begin(), auditions.end(),
                       [](const Audition& a) { return a.isUnion >= 1 && a.funnelStage >= kStageBooked; });
}

std::int64_t unionPrincipalRoleCount(const std::vector<Audition>& auditions) {
  return std::count_if(auditions.begin(), auditions.end(), [](const Audition& a) {
    return a.isUnion >= 1 && a.funnelStage >= kStageBooked && a.isPrincipal == 1;
  });
}

double totalResidualsPaid(const std::vector<WeeklyEarnings>& payments) {
  double total = 0.0;
  for (const WeeklyEarnings& p : payments) {
    // Only positive residuals are added, so zero or negative entries are skipped and an empty list
    // gives 0.0.
    if (p.residualsEarned > 0) total += p.residualsEarned;
  }
  return total;
}

}  // namespace lumora
