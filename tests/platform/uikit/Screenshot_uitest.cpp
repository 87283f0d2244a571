/*
 * Renders the tab chosen for a fresh game, and a label of emoji, offscreen. It counts pixel
 * colours to show that text and colour emoji were actually painted.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Label.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// The first screen of a first launch renders offscreen with its text and emoji (a blank or
// one-colour picture means fonts or painting broke).
TEST(ScreenshotTest, TheFirstScreenRendersTextAndEmoji) {
  UiHarness ui([](Storyboard& board) { registerGameScreens(board); });
  const std::vector<TabItem>& tabs = ui.storyboard().initialTabs();
  ui.showTabs(tabs.at(initialTabIndex(ui.game(), tabs)).title);
  const QImage shot = ui.screenshot();
  ASSERT_EQ(shot.size(), QSize(390, 844));
  std::set<QRgb> colours;
  int dark = 0;
  // Every second pixel in each direction is sampled; a blank or one-colour image would give few
  // distinct colours and few dark pixels.
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) {
      const QColor c = shot.pixelColor(x, y);
      colours.insert(c.rgb());
      if (c.value() < 60) ++dark;
    }
  EXPECT_GT(colours.size(), 200u);
  EXPECT_GT(dark, 200) << "the title and button text drew";
  // The picture is kept in the temp directory so it can be looked at by hand.
  const QString out = QDir::temp().filePath(QStringLiteral("lumora-first-screen.png"));
  EXPECT_TRUE(shot.save(out));
}

TEST(ScreenshotTest, EmojiDrawInColour) {
  Label label("⭐️🎭💰");
  label.setFont(uiFont("Avenir Next Medium", 40));
  label.resize(200, 60);
  label.layer().backgroundColor = QColor(Qt::white);
  const QImage shot = label.grab().toImage();
  int coloured = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      // Only strongly saturated, fairly bright pixels count; the white background and black text
      // fail this, so the counted pixels come from colour emoji.
      if (c.hsvSaturation() > 150 && c.value() > 120) ++coloured;
    }
  EXPECT_GT(coloured, 200);
}

}  // namespace
}  // namespace lumora::testing
