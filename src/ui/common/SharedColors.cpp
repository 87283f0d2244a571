/*
 * Maps a score to one of four fixed colours by its upper bound, and hands out a few shared colours
 * as references to function-local constants.
 */
#include "ui/common/SharedColors.hpp"

namespace lumora {

Color scoreColor(std::int64_t score) {
  if (score <= 24) return Color{0.87, 0.38, 0.38, 1.0};
  if (score <= 49) return Color{0.89, 0.76, 0.2, 1.0};
  if (score <= 79) return Color{0.89, 0.56, 0.2, 1.0};
  return Color{0.43, 0.72, 0.23, 1.0};
}

Color ratingColor(std::int64_t score) {
  return scoreColor(score);
}

const Color& highlightGold() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // callers may keep the returned reference.
  static const Color color{0.96, 0.77, 0.1, 1.0};
  return color;
}

const Color& accentPink() {
  static const Color color{1.0, 0.55, 0.64, 1.0};
  return color;
}

const Color& accentMint() {
  static const Color color{0.66, 0.93, 0.78, 1.0};
  return color;
}

const Color& standardGrey() {
  static const Color color{0.57, 0.57, 0.57, 1.0};
  return color;
}

}  // namespace lumora
