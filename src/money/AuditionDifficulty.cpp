/*
 * Scores a role's difficulty as the residual rate in per cent plus five parts for role, budget,
 * pay, union terms and title type, with budget and pay each capped at 100. For example, a
 * principal union role for a non-member with a 5,000,000 budget, 20,000 pay, type 0 and a 0.05
 * residual gives 5 + 25 + 50 + 20 + 40 + 25 = 165.
 */
#include "money/AuditionDifficulty.hpp"

#include <algorithm>

namespace lumora {

double auditionDifficulty(const GameState& state, std::int64_t isPrincipal, std::int64_t isUnion, std::int64_t pay,
                          std::int64_t budget, std::int64_t typeOfFilm, std::int64_t episodes, double residual) {
  const double r = residual == 0.0 ? 0.0 : residual * 100.0;
  const std::int64_t p = isPrincipal == 1 ? 25 : 5;
  const std::int64_t b = std::min<std::int64_t>(budget / 100'000, 100);
  const std::int64_t y = std::min<std::int64_t>(pay / 1'000, 100);
  const std::int64_t u = isUnion == 1 && state.isSAG != 1 ? 40 : 10;
  std::int64_t t = 0;
  switch (typeOfFilm) {
    case 0:
      t = 25;
      break;
    case 1:
      t = 20 + (episodes == 1 ? 5 : (episodes >= 2 && episodes <= 4) ? 15 : 25);
      break;
    case 2:
      t = 5;
      break;
    case 3:
      t = 1;
      break;
    case 4:
      t = 10;
      break;
    default:
      break;
  }
  return r + static_cast<double>(p + b + y + u + t);
}

}  // namespace lumora
