/*
 * Draws a new screenplay's quality from game.random, so each call advances that generator.
 */
#include "studio/development/ScreenplayQuality.hpp"

#include <algorithm>

namespace lumora {

std::int64_t screenplayQualityRoll(Game& game) {
  const std::int64_t t4 = game.state.talentTrait4;
  const std::int64_t t9 = game.state.talentTrait9;
  const auto experience = static_cast<std::int64_t>(game.state.experiencePoints);
  const std::int64_t level = std::min<std::int64_t>(experience / 100, 100);
  const std::int64_t least = std::min({t4, t9, std::int64_t{100}, level});
  // For example, traits 40 and 60 with 2500 experience give level 25 and least 25, so
  // (40+60+25+25)/4 = 37 before the luck is added.
  const std::int64_t quality = game.random.randomBelow(11) - 5 + (t4 + t9 + least + level) / 4;
  if (quality <= 0) return game.random.randomBelow(5) + 1;
  return quality;
}

}  // namespace lumora
