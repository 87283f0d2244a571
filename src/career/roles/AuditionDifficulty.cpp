/*
 * Scores how hard a role is to land by adding independent terms. The residual is scaled ×100, a
 * principal part scores 25 and any other 5. Budget and pay are each truncated and capped at 100. A
 * union part scores 40 if the actor's isSAG is not 1, else 10, and the title type adds its own
 * term. Example: residual 0.05, principal, union, not SAG, pay 50,000, budget 2,000,000, type 0
 * gives 5+25+20+50+40+25 = 165.
 */
#include "career/roles/AuditionDifficulty.hpp"

#include <algorithm>

namespace lumora {

namespace {

// Type 1 is banded by episodes: 1 gives 25, 2 to 4 give 35, and anything else (including 0) gives
// 45. Unlisted types give 0.
std::int64_t titleTypeTerm(std::int64_t typeOfFilm, std::int64_t episodes) {
  switch (typeOfFilm) {
    case 0:
      return 25;
    case 1:
      if (episodes == 1) return 25;
      if (episodes >= 2 && episodes <= 4) return 35;
      return 45;
    case 2:
      return 5;
    case 3:
      return 1;
    case 4:
      return 10;
    default:
      return 0;
  }
}

}  // namespace

double auditionDifficulty(const GameState& state, std::int64_t isPrincipal, std::int64_t isUnion,
                          std::int64_t pay, std::int64_t budget, std::int64_t typeOfFilm,
                          std::int64_t episodes, double residual) {
  const double residualTerm = residual == 0.0 ? 0.0 : residual * 100.0;
  const std::int64_t principalTerm = isPrincipal == 1 ? 25 : 5;
  // Integer division truncates, so 250,000 gives 2; budgets of 10,000,000 or more hit the cap of
  // 100.
  const std::int64_t budgetTerm = std::min<std::int64_t>(budget / 100'000, 100);
  const std::int64_t payTerm = std::min<std::int64_t>(pay / 1'000, 100);
  const std::int64_t unionTerm = isUnion == 1 && state.isSAG != 1 ? 40 : 10;
  return residualTerm + static_cast<double>(principalTerm + budgetTerm + payTerm + unionTerm +
                                            titleTypeTerm(typeOfFilm, episodes));
}

}  // namespace lumora
