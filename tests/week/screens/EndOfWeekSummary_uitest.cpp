/*
 * Drives the game's own storyboard in an offscreen PhoneWindow. The home screen's end-week button
 * brings up the real weekly summary, whose revenue, event button, feed and saved feed header are
 * checked. Closing the summary returns to the home screen and adds a scripted real to the
 * real-estate index. The fixture owns the game, services, storyboard, window and driver, and in
 * the destructor it drops the window and flushes deferred deletions before resetting the locale.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "app/GameStoryboard.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// The game's own storyboard: the home screen ends the week and the real summary comes up.
class EndOfWeekSummaryTest : public ::testing::Test {
 protected:
  // services is built from t.store, which works only because t is declared before services. The
  // en_US locale fixes the money formatting checked below.
  EndOfWeekSummaryTest() : services(*t.store) {
    setCurrentLocale("en_US");
    registerGameScreens(board);
    board.setFailureHandler([](const std::string& message) { ADD_FAILURE() << "storyboard: " << message; });
    window = std::make_unique<PhoneWindow>(
        board, PlatformContext{&t.game, t.store.get(), &t.clock, &t.notifications, &services});
    window->show();
    driver = std::make_unique<ScreenDriver>(*window);
  }
  ~EndOfWeekSummaryTest() override {
    // The window goes first, and the deferred-delete flush frees the widgets its teardown queued
    // while the rest of the fixture still exists.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setCurrentLocale("");
  }
  std::string text(const char* outlet) const { return outletText(findOutlet(*window->topScreen(), outlet)); }

  TestGame t;
  Services services;
  Storyboard board;
  std::unique_ptr<PhoneWindow> window;
  std::unique_ptr<ScreenDriver> driver;
  ConsoleCapture console;
};

TEST_F(EndOfWeekSummaryTest, EndingAWeekShowsTheSummaryAndClosingItMovesTheRealEstateIndex) {
  t.game.allWeeklyLineItems.push_back(basicNeedsLineItem(2025));
  Endorsement deal;
  deal.companyName = "Artisan Blend";
  deal.weeksRemaining = 2;
  deal.weeklyPay = 700.0;
  t.game.allEndorsements.push_back(deal);
  ASSERT_EQ(driver->show("HomeViewController"), "");

  t.random.ints({95, 0, 1, 2});  // three event buttons
  ASSERT_EQ(driver->tap("endWeekButton"), "");
  ASSERT_EQ(window->topScreen()->className(), "WeeklySummaryViewController");
  // The endorsement pays 700 and basic needs cost 50, so cash starting from 0 ends at 650, as the
  // last check shows.
  EXPECT_EQ(text("revenueAmountLabel"), "$700 | $50");
  EXPECT_EQ(text("randomEventButton1"), "Meet and Greet 25⚡");
  EXPECT_NE(text("myFeedLabel"), "");
  EXPECT_EQ(t.game.state.savedActivityFeed.back(), "WEEK 2 ----------");

  const double before = t.game.state.realEstateIndex;
  // This real is the one the close adds to the real-estate index.
  t.random.reals({0.008});
  ASSERT_EQ(driver->tap("closeButton"), "");
  EXPECT_EQ(window->topScreen()->className(), "HomeViewController");
  EXPECT_DOUBLE_EQ(t.game.state.realEstateIndex, before + 0.008);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("realEstateIndex"), before + 0.008);
  EXPECT_DOUBLE_EQ(t.game.state.totalCashAvailable, 650.0);
}

}  // namespace
}  // namespace lumora::testing
