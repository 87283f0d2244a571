/*
 * Tests the phone window's tab bar through a UiHarness built over a storyboard of probe screens,
 * each of which appends its lifecycle callbacks to one shared journal. The fixture registers four
 * screens, a segue from Hub to Detail, and three initial tabs, the third of them marked true. Each
 * test launches with showTabs, switches with selectTab, and checks the journal, the top screen,
 * its geometry, or the error strings ScreenDriver returns. The last two tests use the game's own
 * storyboard instead, checking the bar's layout and the choice of opening tab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Label.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// Each test gets a fresh harness and journal, and every screen is a ProbeViewController, so
// lifecycle order is read straight from the journal.
class TabBarTest : public ::testing::Test {
 protected:
  TabBarTest()
      : ui([this](Storyboard& board) {
          for (const char* name : {"Home", "Hub", "Settings", "Detail"})
            board.registerScreen(name, Storyboard::PlainFactory([this] {
                                   return std::unique_ptr<ViewController>(new ProbeViewController(journal));
                                 }));
          board.registerSegue("Hub", "goToDetail", "Detail");
          // Each entry gives a screen, a tab title and an icon. Tests select tabs by title, so
          // "Career" reaches Hub. Settings, the only entry marked true, is the tab the first test
          // sees load at launch without being shown.
          board.setInitialTabs(
              {{"Home", "Home", "🏠"}, {"Hub", "Career", "🎬"}, {"Settings", "Settings", "⚙️", true}});
        }) {}

  // Declared before ui, so it is built before the lambda in ui's constructor hands it to the probe
  // screens, and it is destroyed only after ui has torn them down.
  std::vector<std::string> journal;
  UiHarness ui;
};

// A launch loads the shown tab and those that observe from the start; any other tab loads
// when first shown, once.
TEST_F(TabBarTest, TheShownTabLoadsAtLaunchTheOthersWhenFirstShown) {
  ui.showTabs("Career");
  // Both launch loads come before any appearance call, and only the shown Hub appears.
  const std::vector<std::string> expected{"Hub.viewDidLoad", "Settings.viewDidLoad", "Hub.viewWillAppear",
                                          "Hub.viewDidAppear"};
  EXPECT_EQ(journal, expected) << "Settings loads at launch; Home waits to be shown";
  EXPECT_EQ(ui.top()->className(), "Hub");
  EXPECT_EQ(ui.window().rootScreen(), ui.top());
  // The shown tab fills the window above the tab bar.
  EXPECT_EQ(ui.top()->geometry(),
            QRect(0, 0, PhoneWindow::kWidth, PhoneWindow::kHeight - PhoneWindow::kTabBarHeight));
  EXPECT_FALSE(ui.window().tabScreen(0)->isVisible());
  EXPECT_FALSE(ui.window().tabScreen(0)->isViewLoaded());
  // Cleared so that the count below sees only what the three switches log; Home is shown twice but
  // must load once.
  journal.clear();
  ui.selectTab("Home");
  ui.selectTab("Career");
  ui.selectTab("Home");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Home.viewDidLoad"), 1);
  EXPECT_EQ(journal.front(), "Home.viewDidLoad") << "loaded before it appears";
}

TEST_F(TabBarTest, SwitchingTabsRunsTheAppearanceCallsOfBoth) {
  ui.showTabs("Home");
  journal.clear();
  ui.selectTab("Settings");
  // The leaving tab's viewWillDisappear runs first and its viewDidDisappear last, bracketing the
  // whole appearance of the new tab.
  const std::vector<std::string> expected{"Home.viewWillDisappear", "Settings.viewWillAppear",
                                          "Settings.viewDidAppear", "Home.viewDidDisappear"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(ui.top()->className(), "Settings");
  // Indices count from zero in setInitialTabs order, so Settings is tab 2.
  EXPECT_EQ(ui.window().selectedTab(), 2u);
}

TEST_F(TabBarTest, APresentedScreenCoversTheTabBarUntilDismissed) {
  ui.showTabs("Career");
  auto* hub = dynamic_cast<ProbeViewController*>(ui.top());
  // The probe runs onAction when its actionButton is tapped, so the tap below presents Detail over
  // the tabs.
  hub->onAction = [](ProbeViewController& self) { self.performSegue("goToDetail"); };
  ui.tap("actionButton");
  ASSERT_EQ(ui.top()->className(), "Detail");
  ScreenDriver driver(ui.window());
  // ScreenDriver reports a refused step as a message instead of failing the test; the window's own
  // selectTab returns false in the same state.
  EXPECT_EQ(driver.selectTab("Home"), "Detail covers the tab bar; dismiss it first");
  EXPECT_FALSE(ui.window().selectTab(0));
  ui.dismiss();
  ui.selectTab("Home");
  EXPECT_EQ(ui.top()->className(), "Home");
  // An unknown title is reported with the list of tab titles, not screen names.
  EXPECT_EQ(driver.selectTab("Studio"), "no tab Studio (tabs: Home, Career, Settings)");
}

TEST_F(TabBarTest, AHiddenTabCannotPresent) {
  ui.showTabs("Home");
  // Tab 1 holds Hub, hidden while Home is shown. Its segue returns false and Home stays on top.
  auto* hub = dynamic_cast<ProbeViewController*>(ui.window().tabScreen(1));
  EXPECT_FALSE(hub->performSegue("goToDetail"));
  EXPECT_EQ(ui.top()->className(), "Home");
}

TEST_F(TabBarTest, ANewRootScreenRetiresEveryTab) {
  ui.showTabs("Home");
  // QPointer turns null once its object is deleted, which is how the test sees that replacing the
  // root destroyed a tab that was never shown.
  QPointer<ViewController> settings = ui.window().tabScreen(2);
  ui.show("Detail");  // presented over the tab
  // Detail is still presented over the tabs when the root is replaced.
  ui.window().runAction([&] { ui.window().setRootScreen("Hub"); });
  ui.settle();
  EXPECT_EQ(ui.window().tabCount(), 0u);
  EXPECT_TRUE(settings.isNull());
  // With no tabs left, the new root takes the full window height.
  EXPECT_EQ(ui.top()->geometry(), QRect(0, 0, PhoneWindow::kWidth, PhoneWindow::kHeight));
}

// The game's own bar: the career hub first and acting second, as the game's texts say; each
// tab an icon above a whole, readable title at the phone's width.
TEST(GameTabBarTest, CareerAndActingComeFirstAndEveryTitleShowsWhole) {
  UiHarness ui([](Storyboard& b) { registerGameScreens(b); });
  const std::vector<TabItem>& tabs = ui.storyboard().initialTabs();
  ASSERT_GE(tabs.size(), 2u);
  EXPECT_EQ(tabs[0].title, "Career");
  EXPECT_EQ(tabs[1].title, "Acting");
  // With enterPlayerDetails at 1 the game opens on Home, as the last test shows, so the bar is
  // laid out by a real launch.
  ui.game().set(&GameState::enterPlayerDetails, std::int64_t{1});
  ui.showTabs("Home");
  QWidget* bar = ui.window().findChild<QWidget*>("qt_tabBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(auditLayout(*bar, ui.window()), std::vector<std::string>{});
  // Every title on one line and every icon on another: the text of each where the first tab has
  // its own (an icon's sign can bring a face of other heights with it).
  std::optional<double> titleTop, iconTop;
  for (const TabItem& tab : tabs) {
    auto* icon = bar->findChild<Label*>(QString::fromStdString("qt_tabIcon:" + tab.title));
    auto* title = bar->findChild<Label*>(QString::fromStdString("qt_tabTitle:" + tab.title));
    ASSERT_TRUE(icon && title) << tab.title;
    EXPECT_EQ(title->text(), tab.title);
    // The icon's bottom edge may sit at most one pixel below the title's top.
    EXPECT_LE(icon->mapTo(bar, QPoint(0, icon->height())).y(), title->mapTo(bar, QPoint(0, 0)).y() + 1)
        << tab.title << ": the icon stands above its title";
    // Both positions are in bar coordinates: the title is measured by the top of its text and the
    // icon by its text's vertical centre.
    const double titleAt = title->mapTo(bar, QPoint(0, 0)).y() + title->textRect().top();
    const double iconAt = icon->mapTo(bar, QPoint(0, 0)).y() + icon->textRect().center().y();
    // The comma operator sets both references from the first tab; each later tab must match them
    // within half a pixel.
    if (!titleTop) titleTop = titleAt, iconTop = iconAt;
    EXPECT_NEAR(titleAt, *titleTop, 0.5) << tab.title << "'s title is not level with " << tabs[0].title << "'s";
    EXPECT_NEAR(iconAt, *iconTop, 0.5) << tab.title << "'s icon is not level with " << tabs[0].title << "'s";
  }
}

// A named actor opens on the week's home, a new one on the career hub, wherever they stand.
TEST(GameTabBarTest, TheGameOpensOnHomeOrOnTheCareerHubForANewActor) {
  Storyboard board;
  registerGameScreens(board);
  const std::vector<TabItem>& tabs = board.initialTabs();
  testing::TestGame t;
  t.game.set(&GameState::enterPlayerDetails, std::int64_t{1});
  // at() throws if initialTabIndex returns an index outside tabs, so the test fails rather than
  // reading past the end.
  EXPECT_EQ(tabs.at(initialTabIndex(t.game, tabs)).title, "Home");
  t.game.set(&GameState::enterPlayerDetails, std::int64_t{0});
  EXPECT_EQ(tabs.at(initialTabIndex(t.game, tabs)).title, "Career");
}

}  // namespace
}  // namespace lumora::testing
