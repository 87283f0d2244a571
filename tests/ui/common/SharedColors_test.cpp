/*
 * Checks the shared colours: the four bands of a score and the fixed accent values.
 */
#include "ui/common/SharedColors.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Scores below 25 are red, negatives included; 25 to 49 are yellow, 50 to 79 orange, and 80 up
// green with no upper cap. scoreColor and ratingColor agree on every case.
TEST(ScoreColor, FourBands) {
  const Color red{0.87, 0.38, 0.38, 1.0};
  const Color yellow{0.89, 0.76, 0.2, 1.0};
  const Color orange{0.89, 0.56, 0.2, 1.0};
  const Color green{0.43, 0.72, 0.23, 1.0};
  const std::pair<std::int64_t, Color> cases[] = {{-10, red},   {0, red},     {24, red},    {25, yellow},
                                                  {49, yellow}, {50, orange}, {79, orange}, {80, green},
                                                  {100, green}, {1000, green}};
  for (auto [score, color] : cases) {
    EXPECT_EQ(scoreColor(score), color) << score;
    EXPECT_EQ(ratingColor(score), color) << score;
  }
}

TEST(SharedColors, AreTheGamesOwnValuesMadeOnce) {
  EXPECT_EQ(highlightGold(), (Color{0.96, 0.77, 0.1, 1.0}));
  EXPECT_EQ(accentPink(), (Color{1.0, 0.55, 0.64, 1.0}));
  EXPECT_EQ(accentMint(), (Color{0.66, 0.93, 0.78, 1.0}));
  EXPECT_EQ(standardGrey(), (Color{0.57, 0.57, 0.57, 1.0}));
  // Two calls give the same address, so accentPink returns one object made once rather than a new
  // colour on each call.
  EXPECT_EQ(&accentPink(), &accentPink());
}

}  // namespace
}  // namespace lumora
