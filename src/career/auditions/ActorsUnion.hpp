#pragma once

#include <cstdint>
#include <vector>

#include "state/Game.hpp"

// The actors' union: who may join, what joining costs and changes, and the member's card.

namespace lumora {

inline constexpr double kUnionMembershipFee = 3000.0;
inline constexpr std::int64_t kUnionPrincipalRolesRequired = 3;
inline constexpr double kUnionWorkDuesCap = 750000.0;  // dues are 3 % of earnings up to this

// Principal roles booked, wrapped or released (stage 2 or more), whoever made them.
std::int64_t bookedPrincipalRoleCount(const std::vector<Audition>& auditions);

struct UnionEligibility {
  bool principalRolesMet = false;  // three booked principal roles
  bool cashMet = false;            // the fee in hand
  std::int64_t eligibility() const { return (principalRolesMet ? 1 : 0) + (cashMet ? 1 : 0); }
};
UnionEligibility unionEligibility(const Game& game);

// Appends and stores the dues line unless a line with its expense type already exists.
void addUnionDuesLineItem(Game& game);

enum class JoinUnionResult { Joined, NotEligible, NotEnoughCash };

// Joins with the eligibility counted when the page was built; the cash is checked again now.
// Joining pays the fee, makes the player a member since this year and adds the dues line.
JoinUnionResult joinUnion(Game& game, std::int64_t eligibility);

// ---- the membership card -----------------------------------------------------------------

// Union roles booked, wrapped or released, and how many of them are principal roles.
std::int64_t unionRoleCount(const std::vector<Audition>& auditions);
std::int64_t unionPrincipalRoleCount(const std::vector<Audition>& auditions);
// Every residual ever paid, union title or not.
double totalResidualsPaid(const std::vector<WeeklyEarnings>& payments);

}  // namespace lumora
