/*
 * Renders each main database screen over the seeded career. For each one it checks the image is
 * phone-sized and varied enough to hold drawn content, then saves it to the temp folder. The
 * selections are set before any screen is shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "career/database/DatabaseCareer.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// The main pages draw their texts over a real career (pictures land in the temp folder for a
// look by eye: lumora-database-<screen>.png).
TEST(DatabaseScreenshotsTest, TheMainPagesRender) {
  setCurrentLocale("en_US");
  UiHarness ui([](Storyboard& board) { registerDatabaseRoutes(board); });
  seedCareer(ui.game());
  ui.game().selection.selectedFilmId = 1;
  ui.game().selection.selectedAuditionId = 4;
  ui.game().allAuditionList = {};
  for (const char* screen :
       {"ImbdViewController", "ImbdFilmDetailViewController", "ImbdBoxOfficeDetailViewController",
        "BankabilityViewController", "TopTenRatingsViewController", "TopBoxOfficeWeekendViewController",
        "ImbdAllFilmographyViewController"}) {
    ui.show(screen);
    const QImage shot = ui.screenshot();
    // Every screen renders at the same 390 × 844 size.
    ASSERT_EQ(shot.size(), QSize(390, 844)) << screen;
    std::set<QRgb> colours;
    // Sampling every third pixel in both directions keeps the set small; more than 20 distinct
    // colours means text or images were drawn over the background.
    for (int y = 0; y < shot.height(); y += 3)
      for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << screen << " drew little more than its background";
    shot.save(
        QDir::temp().filePath(QString::fromLatin1("lumora-database-%1.png").arg(QLatin1String(screen))));
  }
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora::testing
