#include "theme/Theme.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace lumora {
namespace {

TEST(ScoreColor, FourBands) {
  const Color red{0.87, 0.38, 0.38, 1.0};
  const Color yellow{0.89, 0.76, 0.2, 1.0};
  const Color orange{0.89, 0.56, 0.2, 1.0};
  const Color green{0.43, 0.72, 0.23, 1.0};
  const std::pair<std::int64_t, Color> cases[] = {{-10, red},   {0, red},     {24, red},    {25, yellow},
                                                  {49, yellow}, {50, orange}, {79, orange}, {80, green},
                                                  {100, green}, {1000, green}};
  for (auto [score, color] : cases) {
    EXPECT_EQ(Color(scoreColor(score)), color) << score;
    EXPECT_EQ(Color(ratingColor(score)), color) << score;
  }
}

// The colours that rules and screens once defined each for themselves are the palette's roles,
// with the values they had.
TEST(Palette, MergedColoursKeepTheGamesValues) {
  const std::pair<Ink, Color> cases[] = {
      {palette::yellowUI, {0.96, 0.77, 0.1, 1.0}},              // the fame breakdown's gold, rating stars
      {palette::pinkPaletteUI, {1.0, 0.55, 0.64, 1.0}},         // losses
      {palette::greenPaletteUI, {0.66, 0.93, 0.78, 1.0}},       // gains
      {palette::standardGrey, {0.57, 0.57, 0.57, 1.0}},         // muted text
      {palette::paleYellowPaletteUI, {0.96, 0.89, 0.65, 1.0}},  // the weekly summary's yellow
      {palette::yellowPaletteUI, {1.0, 0.77, 0.15, 1.0}},       // the deals' yellow
      {palette::hairlineGrey, {0.67, 0.67, 0.67, 1.0}},
      {palette::blackUI, {0, 0, 0, 1}},
      {palette::whiteUI, {1, 1, 1, 1}},
  };
  for (const auto& [ink, value] : cases) EXPECT_EQ(color(ink), value) << palette::kInkNames[ink.index];
}

// One row per colour: a second name for a colour already in the palette is a duplicate to merge,
// and every value is a colour (channels within 0...1).
TEST(Palette, EveryRoleIsADistinctColour) {
  ASSERT_EQ(std::size(palette::kInkNames), palette::kInkCount);
  for (std::size_t a = 0; a < palette::kInkCount; ++a) {
    const Color& c = palette::kInkValues[a];
    for (double channel : {c.red, c.green, c.blue, c.alpha})
      EXPECT_TRUE(channel >= 0.0 && channel <= 1.0) << palette::kInkNames[a];
    for (std::size_t b = a + 1; b < palette::kInkCount; ++b)
      EXPECT_NE(c, palette::kInkValues[b]) << palette::kInkNames[a] << " and " << palette::kInkNames[b];
  }
  // A role reads as its own row's colour.
  EXPECT_EQ(Color(palette::castingPink), palette::kInkValues[palette::castingPink.index]);
  EXPECT_STREQ(palette::kInkNames[palette::castingPink.index], "castingPink");
}

// The hue of a colour in degrees (-1 for a grey).
double hue(const Color& c) {
  const double high = std::max({c.red, c.green, c.blue}), low = std::min({c.red, c.green, c.blue});
  if (high - low < 1e-9) return -1;
  double h = high == c.red ? std::fmod((c.green - c.blue) / (high - low), 6.0)
             : high == c.green ? (c.blue - c.red) / (high - low) + 2
                               : (c.red - c.green) / (high - low) + 4;
  return std::fmod(h * 60 + 360, 360);
}

// A colour too faint for its background reaches the contrast asked for, lighter on a dark page
// and darker on a light one, with its hue; one that already reads is left as it is.
TEST(Palette, LegibleOnReachesTheContrastBothWays) {
  const Color darkPage = palette::unitRgb(62 / 255.0, 62 / 255.0, 73 / 255.0);  // a dark track
  const Color charcoal = palette::unitRgb(0.17, 0.17, 0.19);
  const struct {
    Color colour, background;
    double minimum;
    int direction;  // +1 lighter, -1 darker, 0 unchanged
  } cases[] = {
      {palette::unitRgb(54 / 255.0, 54 / 255.0, 66 / 255.0), darkPage, 4.6, +1},  // darker than its dark page
      {palette::unitRgb(0.2, 0.1, 0.4), charcoal, palette::kSymbolContrast, +1},   // a deep violet symbol
      {color(palette::standardGrey), charcoal, 4.6, +1},
      {color(palette::yellowUI), color(palette::whiteUI), 4.6, -1},       // light on light
      {palette::unitRgb(0.9, 0.5, 0.2), color(palette::yellowPaletteUI), 4.6, -1},
      {color(palette::whiteUI), charcoal, 4.6, 0},
      {color(palette::blackUI), color(palette::whiteUI), 4.6, 0},
  };
  for (const auto& c : cases) {
    const Color legible = palette::legibleOn(c.colour, c.background, c.minimum);
    const double before = palette::luminance(c.colour), after = palette::luminance(legible);
    EXPECT_GE(palette::contrast(legible, c.background), c.minimum) << before;
    EXPECT_NEAR(hue(legible), hue(c.colour), 0.5) << before;
    if (c.direction == 0) {
      EXPECT_EQ(legible, c.colour);
      continue;
    }
    EXPECT_EQ(after > before, c.direction > 0) << before;
    // Just enough: the colour does not overshoot to white or black.
    EXPECT_LT(palette::contrast(legible, c.background), c.minimum * 1.25) << before;
  }
}

TEST(Faces, EveryFaceHasItsOwnName) {
  std::set<std::string> names;
  for (Face face : kFaces) {
    const std::string name = faceName(face);
    EXPECT_FALSE(name.empty()) << static_cast<int>(face);
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Face::PalatinoBold) + 1);
}

}  // namespace
}  // namespace lumora
