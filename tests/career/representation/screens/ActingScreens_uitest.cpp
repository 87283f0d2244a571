/*
 * User-interface tests for the acting tab, the acting-classes list and the class tracker, run
 * through UiHarness with the game's full storyboard. The fixture sets the locale to en_US so money
 * and numbers format the same on every run, and resets it on teardown. Tests seed the state, tap
 * outlets by name, then check label texts, alerts, stored values and rendered pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/GameStoryboard.hpp"
#include "career/representation/screens/ActingClassesViewController.hpp"
#include "career/representation/screens/ActingTrackerViewController.hpp"
#include "career/representation/screens/MyActingViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/SymbolImages.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/screens/FameTransparencyViewController.hpp"

namespace lumora::testing {
namespace {

class ActingScreensTest : public ::testing::Test {
 protected:
  ActingScreensTest() : ui([](Storyboard& board) { registerGameScreens(board); }) {
    setCurrentLocale("en_US");
    ui.state().enterPlayerDetails = 1;
  }
  ~ActingScreensTest() override { setCurrentLocale(""); }

  // Appends one class record with a fixed energy cost of 10; the tracker test treats
  // weeksRemaining 0 as a finished level.
  void addRecord(std::int64_t classId, std::int64_t difficulty, std::int64_t weeksRemaining) {
    ActingClass record;
    record.classId = classId;
    record.difficulty = difficulty;
    record.weeksRemaining = weeksRemaining;
    record.energyCost = 10;
    ui.game().allActingClassList.push_back(record);
  }

  UiHarness ui;
};

// The tab's one info control is as large as every button that is a symbol (20 pixels or more): its
// 🧐 was drawn 13 pixels high.
TEST_F(ActingScreensTest, TheInfoControlIsAsLargeAsASymbolButton) {
  ui.showTabs("Acting");
  auto* info = ui.find<Button>("infoButton1");
  ASSERT_NE(info, nullptr);
  // The button is grabbed with and without its text, so any pixel that differs is ink of the
  // symbol and their bounding box is its drawn size.
  const QImage face = info->grab().toImage();
  info->setDrawsText(false);
  const QImage bare = info->grab().toImage();
  info->setDrawsText(true);
  QRect ink;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      if (face.pixel(x, y) != bare.pixel(x, y)) ink |= QRect(x, y, 1, 1);
  // The box is converted from device pixels before it is compared with the least size a symbol
  // button must reach.
  EXPECT_GE(symbolExtent(QSizeF(ink.size()) / face.devicePixelRatio()), Button::kLeastWholeSymbol);
}

TEST_F(ActingScreensTest, TheActingTabTrainsGatesTheStudioTraitsAndOpensTheFameBreakdown) {
  ui.state().totalEnergyAvailable = 5;
  // 10,100 experience points give level 101, shown capped at 100 and 10,000 points in slot 6.
  ui.state().experiencePoints = 10'100;
  ui.random().ints({0});
  ui.showTabs("Acting");
  ASSERT_NE(ui.top<MyActingViewController>(), nullptr);
  EXPECT_EQ(ui.text("fameListLabel"), "D");
  EXPECT_EQ(ui.text("traitLevelLabel1"), "1");
  EXPECT_EQ(ui.text("traitCostLabel1"), "2");
  // Outlets after slot 6 are shifted by one, because slot 6 holds experience: traitCostLabel11
  // belongs to trait 10 and traitButton7 to trait 6.
  EXPECT_EQ(ui.text("traitCostLabel11"), "4");  // trait 10
  EXPECT_EQ(ui.text("traitLevelLabel6"), "100");
  EXPECT_EQ(ui.text("experienceTraitPointLabel"), "10000\nEXPERIENCE");
  EXPECT_DOUBLE_EQ(ui.find<ProgressView>("progressBar6")->progress(), 1.0);
  // On the first visit listPulse is stored and the list button animates.
  EXPECT_EQ(ui.state().listPulse, 1);
  EXPECT_TRUE(hasRunningAnimations(ui.find("listButton")));

  // Draw 0 adds a step of 1: level 2, next cost 3, and energy 5 − 2 = 3.
  ui.tap("traitButton1");
  EXPECT_EQ(ui.text("traitLevelLabel1"), "2");
  EXPECT_EQ(ui.text("traitCostLabel1"), "3");
  EXPECT_EQ(ui.state().totalEnergyAvailable, 3);

  ui.tap("traitButton5");  // costs 4, 3 left: the cost bounces, nothing changes
  EXPECT_EQ(ui.feedback().bounceCount("traitCostLabel5"), 1);
  EXPECT_EQ(ui.state().talentTrait5, 1);

  ui.tap("traitButton7");  // trait 6: a studio trait
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎥 Studio Needed 🎥");
  ui.answer("👍");
  EXPECT_EQ(ui.state().talentTrait6, 1);

  ui.tap("infoButton1");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🧐 TRAITS 🧐");
  ui.answer("👍");

  ui.tap("listButton");
  EXPECT_NE(ui.top<FameTransparencyViewController>(), nullptr);
}

TEST_F(ActingScreensTest, TheTabShowsTheFameLetterAndPulsesOnlyOnTheFirstVisit) {
  ui.state().listPulse = 1;
  ui.state().weekNumberForTracking = 60;
  // Reviews 90, fans 100, charity 20 and no talent: 210 of 950, level 22.
  ui.state().totalFans = 10'000'000;
  ui.state().philanthropyBonus = 20'000'000.0;
  Film film;
  film.typeOfFilm = 1;
  film.weekReleased = 10;
  film.imbdRating = 9.0;
  film.imbdMetascore = 90;
  ui.game().allFilmList.push_back(film);
  ui.showTabs("Acting");
  // Level 22 shows grade C-, where level 8 and below showed D.
  EXPECT_EQ(ui.text("fameListLabel"), "C-");
  EXPECT_EQ(ui.store().integerForKey("saveFameLevel"), ui.state().saveFameLevel);
  EXPECT_EQ(ui.state().saveFameLevel, 22);
  // listPulse was already 1, so the list button does not animate.
  EXPECT_FALSE(hasRunningAnimations(ui.find("listButton")));
}

TEST_F(ActingScreensTest, TheHubOpensTheClassesWhichSignUpAndOpenTheTracker) {
  ui.state().totalCashAvailable = 10'000;
  ui.showTabs("Career");
  // button5 on the Career hub opens the acting classes.
  ui.tap("button5");
  auto* classes = ui.top<ActingClassesViewController>();
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "CASH AVAILABLE: $10,000");
  const ActingClassOffers offers = classes->actingClassOffers();
  ASSERT_GE(offers.size(), 2u);
  const std::vector<std::string> rows = outletRows(ui.find("actingClassTableView"));
  ASSERT_EQ(rows.size(), offers.size());
  // Each row shows the class name, its experience reward and the level word; the first offer is at
  // Beginner.
  EXPECT_NE(
      rows[0].find(offers[0].name + "\n+" + std::to_string(offers[0].experience) + " Experience • Beginner"),
      std::string::npos)
      << rows[0];

  // Row look before any answer; answering No must leave it unchanged.
  const QImage untapped = ui.rowLook("actingClassTableView", 0);
  ui.tapRow("actingClassTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 " + offers[0].name + " Class 🎭");
  ui.answer("No");
  EXPECT_TRUE(ui.game().allActingClassList.empty());
  EXPECT_EQ(shareOfPixelsChanged(untapped, ui.rowLook("actingClassTableView", 0)), 0)
      << "a class answered No does not look joined";
  ui.tapRow("actingClassTableView", 0);
  ui.answer("Sign Up");
  ASSERT_EQ(ui.game().allActingClassList.size(), 1u);
  NumberFormatter currency(NumberFormatter::Style::Currency);
  currency.setMaximumFractionDigits(0);
  // Signing up deducts the class price from cash, and the header redraws with the new amount.
  EXPECT_DOUBLE_EQ(ui.state().totalCashAvailable, 10'000.0 - double(offers[0].price));
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"),
            "CASH AVAILABLE: " + currency.format(10'000.0 - double(offers[0].price)));
  ui.tapRow("actingClassTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 Already Signed Up 🎭");
  ui.answer("👍");

  ui.tap("classTrackerButton");
  ASSERT_NE(ui.top<ActingTrackerViewController>(), nullptr);
  const std::vector<std::string> tracker = outletRows(ui.find("actingTrackerTableView"));
  ASSERT_EQ(tracker.size(), 15u);
  // Tracker rows are indexed by class id minus one.
  const std::size_t row = std::size_t(offers[0].classId - 1);
  EXPECT_NE(tracker[row].find(offers[0].name + "\nIN PROGRESS"), std::string::npos) << tracker[row];
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "You have completed 0 acting classes. Completing all classes will result in an experience bonus.");
}

TEST_F(ActingScreensTest, TheTrackerShowsCompletedLevelsAndCountsEveryFinishedRecord) {
  // Five records are finished (weeksRemaining 0), including class 16, which has no row among the
  // 15; class 3's second level still has 4 weeks to run.
  addRecord(1, 0, 0);
  addRecord(1, 1, 0);
  addRecord(1, 2, 0);
  addRecord(3, 0, 0);
  addRecord(3, 1, 4);
  addRecord(16, 0, 0);
  ui.show("ActingTrackerViewController");
  const std::vector<std::string> rows = outletRows(ui.find("actingTrackerTableView"));
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[0], "Audition Technique\nB I A COMPLETED | ✅");
  EXPECT_EQ(rows[2], "Improv\nB I COMPLETED | ✅");
  // A class with no records shows its name alone.
  EXPECT_EQ(rows[1], "Film/TV");
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "You have completed 5 acting classes. Completing all classes will result in an experience bonus.");
}

}  // namespace
}  // namespace lumora::testing
