/*
 * UI tests for the showreel purchase screen, the existing-footage picker and the headshot screen.
 * Each test sets the cash, shows a screen by its route name and taps package or price buttons. The
 * checks cover the resulting cash, scores, labels, alerts, the store and the photo picker service.
 * Real files in a temporary directory feed the picker so that a good picture and a bad one can
 * both be tried.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "career/auditions/AuditionTestRecords.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/auditions/screens/HeadshotViewController.hpp"
#include "career/auditions/screens/ShowreelFootageViewController.hpp"
#include "career/auditions/screens/ShowreelViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ImageView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class ShowreelScreensTest : public ::testing::Test {
 protected:
  ShowreelScreensTest() : ui([](Storyboard& board) { registerAuditionRoutes(board); }) {
    setCurrentLocale("en_US");
  }
  ~ShowreelScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }

  // Builds a wrapped role titled "Take N" with the given rating, so that it shows up as selectable
  // existing footage.
  Audition footage(std::int64_t filmId, double performance) {
    Audition a = actorRole(filmId, kStageWrapped, "Take " + std::to_string(filmId));
    a.performanceRating = performance;
    return a;
  }

  UiHarness ui;
};

// 499 is exactly the one-scene price and less than the two-scene price of 699, so only the first
// purchase can go through.
TEST_F(ShowreelScreensTest, AFreshActorBuysTheOneScenePackage) {
  game().state.totalCashAvailable = 499;
  ui.show("ShowreelViewController");
  EXPECT_EQ(ui.text("currentShowreelLabel"), "Your Showreel is Rated 5");
  EXPECT_EQ(ui.text("existingFootageTitleLabel"), "No Scene Performances");
  EXPECT_EQ(ui.text("headshotLabel"), "No Current Headshot");
  EXPECT_EQ(ui.text("priceLabel1"), "$499");
  EXPECT_EQ(ui.text("priceLabel2"), "$699");
  EXPECT_EQ(ui.text("priceLabel3"), "$999");
  EXPECT_EQ(ui.text("cashAvailableLabel"), "CASH AVAILABLE: $499");
  EXPECT_EQ(ui.text("newSceneLabel"), "");
  // A fresh actor has no auditions, so there is no footage to choose and the button is hidden.
  EXPECT_FALSE(ui.find("existingFootageButton")->isVisibleTo(ui.top()));

  ui.tap("twoSceneButton");  // too little cash: the price bounces
  EXPECT_EQ(ui.feedback().bounceCount("priceLabel2"), 1);
  ui.tap("oneSceneButton");
  EXPECT_DOUBLE_EQ(game().state.totalCashAvailable, 0);
  EXPECT_EQ(ui.text("cashAvailableLabel"), "CASH AVAILABLE: $0");
  const std::string scenes = ui.text("newSceneLabel");
  // The produced-scene text is random; only its opening is fixed, so the test checks its prefix
  // and later compares the whole text against itself.
  EXPECT_EQ(scenes.rfind("You had a scene produced where you ", 0), 0u) << scenes;
  EXPECT_NE(ui.text("existingFootageTitleLabel").find("Scene Performance ("), std::string::npos);
  EXPECT_EQ(ui.text("currentShowreelLabel"),
            "Your Showreel is Rated " + std::to_string(game().state.showreelScore));

  // A later visit shows the produced scenes from the store.
  ui.show("ShowreelViewController");
  EXPECT_EQ(ui.text("newSceneLabel"), scenes);
}

TEST_F(ShowreelScreensTest, ChosenFootageFromTheFootageScreen) {
  game().state.totalCashAvailable = 2000;
  game().allAuditionList = {footage(1, 80.9), footage(2, 75.2), footage(3, 60.0), footage(4, 10)};
  game().state.showreelScore = 0;
  ui.show("ShowreelViewController");
  EXPECT_EQ(ui.text("currentShowreelLabel"), "Create a Showreel");
  ASSERT_TRUE(ui.find("existingFootageButton")->isVisibleTo(ui.top()));
  ui.tap("existingFootageButton");
  ASSERT_NE(ui.top<ShowreelFootageViewController>(), nullptr);
  EXPECT_EQ(ui.text("headerLabel"), "EXISTING FOOTAGE");
  const std::vector<std::string> rows = outletRows(ui.find("showreelFootageTableView"));
  ASSERT_EQ(rows.size(), 4u);
  // The row shows the rating cut to a whole number: 80.9 prints as 80.
  EXPECT_EQ(rows[0], "80 | Take 1\nFeature Film (Drama)");

  for (int row : {0, 1, 2}) ui.tapRow("showreelFootageTableView", row);
  // The header sums the shown whole ratings: 80 + 75 + 60 = 215, where the raw ratings would give
  // 216.1.
  EXPECT_EQ(ui.text("headerLabel"), "EXISTING FOOTAGE (215)");
  // Three pieces of footage are the limit, so a fourth selection is refused with an alert and the
  // selection stays at 3.
  ui.tapRow("showreelFootageTableView", 3);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Limit Reached ⚡️");
  ui.answer("👍");
  EXPECT_EQ(game().selection.selectedShowreelFootage.size(), 3u);
  ui.tapRow("showreelFootageTableView", 3);  // deselecting the row turned away changes nothing
  ui.tapRow("showreelFootageTableView", 1);  // deselects 75
  // With 75 removed the sum is 80 + 60 = 140.
  EXPECT_EQ(ui.text("headerLabel"), "EXISTING FOOTAGE (140)");

  ui.tap("approveButton");
  ASSERT_NE(ui.top<ShowreelViewController>(), nullptr);
  // Two chosen scenes do not fit the one-scene package, so the purchase is refused and the cash
  // stays at 2000.
  ui.tap("oneSceneButton");  // two chosen, one-scene package
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎥 Too Many Scenes 🎥");
  EXPECT_EQ(ui.alert()->message, "\nYou can only have up to 1 scene for this package.");
  ui.answer("👍");
  EXPECT_DOUBLE_EQ(game().state.totalCashAvailable, 2000);

  ui.tap("twoSceneButton");
  // The two-scene package costs 699: 2000 - 699 = 1301. The footage score takes the 140 of the
  // chosen scenes, and the selection is cleared.
  EXPECT_DOUBLE_EQ(game().state.totalCashAvailable, 1301);
  EXPECT_DOUBLE_EQ(game().state.existingFootageScore, 140);
  EXPECT_EQ(ui.text("existingFootageTitleLabel"), "Scene Performance (140)");
  EXPECT_TRUE(game().selection.selectedShowreelFootage.empty());
}

TEST_F(ShowreelScreensTest, HeadshotPurchaseAsksForPhotoAccessThenForAPicture) {
  QTemporaryDir dir;
  const std::string face = dir.filePath("face.png").toStdString();
  const std::string notes = dir.filePath("notes.jpg").toStdString();
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(QString::fromStdString(face)));
  // A text file with a .jpg name is there to test a choice that cannot be read as a picture.
  std::ofstream(notes) << "not a picture";

  // 325 buys the first package; the remaining 675 pays for the second purchase below.
  game().state.totalCashAvailable = 325 + 675;
  ui.show("ShowreelViewController");
  ui.tap("headshotButton");
  ASSERT_NE(ui.top<HeadshotViewController>(), nullptr);
  EXPECT_EQ(ui.text("priceButton1"), "$325");
  EXPECT_EQ(ui.text("priceButton3"), "$1,450");
  EXPECT_EQ(ui.text("totalCashAvailableLabel"), "CASH AVAILABLE: $1,000");

  PhotoPicker& photos = ui.services().photos;
  // The first purchase asks for photo access and gets it, but opens no picker; the score still
  // lands in the 1 to 30 band.
  ui.tap("priceButton1");  // access not yet asked: asked now, no picker this time
  EXPECT_DOUBLE_EQ(game().state.totalCashAvailable, 675);
  EXPECT_TRUE(isBetween(1, 30, game().state.headshotScore));
  EXPECT_EQ(photos.authorizationStatus(), PhotoPicker::AuthorizationStatus::Authorized);
  EXPECT_EQ(photos.presentedCount(), 0);

  ui.tap("priceButton2");  // now the picker opens; a file that is no picture changes nothing
  EXPECT_TRUE(isBetween(31, 60, game().state.headshotScore));
  ASSERT_TRUE(photos.isPresented());
  EXPECT_FALSE(photos.chooseFile(notes));
  // The alert is looked for only after the harness settles.
  ui.settle();
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🖼️ Picture Not Used 🖼️");
  ui.answer("👍");
  EXPECT_FALSE(storedHeadshotImage(game()));

  // The cash is topped up to the price of the first package to buy it again, this time with access
  // already granted.
  game().state.totalCashAvailable = 325;
  ui.tap("priceButton1");
  ASSERT_TRUE(photos.chooseFile(face));
  ui.settle();
  const auto stored = storedHeadshotImage(game());
  ASSERT_TRUE(stored);
  QImage decoded;
  // The stored bytes decode as JPG even though a PNG was chosen, and the 40 by 30 size is kept.
  ASSERT_TRUE(decoded.loadFromData(stored->data(), static_cast<int>(stored->size()), "JPG"));
  EXPECT_EQ(decoded.size(), QSize(40, 30));

  // The picture comes back on the next visit; the showreel shows the new headshot score.
  ui.show("HeadshotViewController");
  // Coming back to the headshot screen shows the stored picture.
  EXPECT_EQ(ui.text("headshotImage"), "headshot");
  ui.show("ShowreelViewController");
  EXPECT_NE(ui.text("headshotLabel").find("Headshot ("), std::string::npos);
}

// With access denied the score is still bought, but no picker is ever shown.
TEST_F(ShowreelScreensTest, RefusedPhotoAccessStillBuysTheScore) {
  ui.services().photos.setAuthorizationStatus(PhotoPicker::AuthorizationStatus::Denied);
  game().state.totalCashAvailable = 1449;
  ui.show("HeadshotViewController");
  // 1449 is one below the $1,450 price: the cash label bounces and the score stays 0.
  ui.tap("priceButton3");  // too little cash
  EXPECT_EQ(ui.feedback().bounceCount("totalCashAvailableLabel"), 1);
  EXPECT_DOUBLE_EQ(game().state.headshotScore, 0);
  game().state.totalCashAvailable = 1450;
  ui.tap("priceButton3");
  EXPECT_TRUE(isBetween(61, 100, game().state.headshotScore));
  EXPECT_FALSE(ui.services().photos.isPresented());
  // The bought score is written to the store as well as to the state.
  EXPECT_DOUBLE_EQ(ui.store().doubleForKey("headshotScore"), game().state.headshotScore);
}

}  // namespace
}  // namespace lumora::testing
