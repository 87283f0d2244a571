/*
 * Averages seven figures: the five acting traits, the weakest of them and the experience level.
 */
#include "state/TalentScore.hpp"

#include <algorithm>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

std::int64_t overallTalentScore(const GameState& state) {
  const std::int64_t traits[] = {state.talentTrait1, state.talentTrait2, state.talentTrait3,
                                 state.talentTrait4, state.talentTrait5};
  std::int64_t low = std::min<std::int64_t>(*std::min_element(std::begin(traits), std::end(traits)), 100);
  const std::int64_t experience = toInt64Saturating(state.experiencePoints);
  std::int64_t level = 100;
  // Below 10,100 points the level is points over 100, and it also caps the weakest trait. For
  // example, traits 60, 70, 80, 90, 100 with 5,050 points give low 50 and level 50, so (50 + 50 +
  // 400) / 7 = 71.
  if (experience < 10'100) {
    level = experience / 100;
    low = std::min(low, level);
  }
  // Held at the bounds: a damaged save must not overflow the sum.
  std::int64_t sum = addSaturating(low, level);
  for (std::int64_t trait : traits) sum = addSaturating(sum, trait);
  return sum / 7;
}

}  // namespace lumora
