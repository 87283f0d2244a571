#include <gtest/gtest.h>

#include <QCoreApplication>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameStoryboard.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/screens/AuditionDetailViewController.hpp"
#include "career/reviews_awards/NewReleasePage.hpp"
#include "life/relationships/Partner.hpp"
#include "life/relationships/screens/RelationshipHomeViewController.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/ViewController.hpp"
#include "studio/development/Portfolio.hpp"
#include "studio/development/screens/MovieStudioPortfolioViewController.hpp"
#include "support/core/TestGame.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/RandomEvents.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora::testing {
namespace {

Storyboard gameStoryboard() {
  Storyboard board;
  registerGameScreens(board);
  return board;
}

// Every route leaves a registered screen and opens a registered screen: a segue whose screen is
// missing would fail only when the player taps it.
TEST(GameStoryboardTest, EveryRouteLeavesAndOpensARegisteredScreen) {
  const Storyboard board = gameStoryboard();
  ASSERT_TRUE(board.hasScreen(board.initialScreen()));
  ASSERT_FALSE(board.segues().empty());
  for (const auto& [key, route] : board.segues()) {
    EXPECT_TRUE(board.hasScreen(key.first)) << key.second << " leaves " << key.first;
    EXPECT_TRUE(board.hasScreen(route.destination)) << key.second << " opens " << route.destination;
  }
}

// The rules choose some segues by identifier (the week's events, the new release, the studio
// title's stage, the adoption, the talk show): each leads somewhere from the screen that
// performs what the rules chose.
TEST(GameStoryboardTest, EverySegueTheRulesChooseLeavesTheScreenThatPerformsIt) {
  const Storyboard board = gameStoryboard();
  std::vector<std::pair<std::string, std::string>> chosen = {
      {storyboardName<WeeklySummaryViewController>(), kAngelInvestingSegue},
      {storyboardName<WeeklySummaryViewController>(), kEndorsementsSegue},
      {storyboardName<WeeklySummaryViewController>(), kRoyaltyDealSegue},
      {storyboardName<WeeklySummaryViewController>(), kNewReleaseSegue},
      {storyboardName<RelationshipHomeViewController>(), kAdoptionDetailSegue},
      {storyboardName<AuditionDetailViewController>(), kFilmPromotionSegue},
  };
  for (std::int64_t stage = -1; stage <= 5; ++stage)
    if (const std::optional<std::string> segue = portfolioSegue(stage))
      chosen.emplace_back(storyboardName<MovieStudioPortfolioViewController>(), *segue);
  for (const auto& [screen, segue] : chosen) {
    const SegueRoute* route = board.route(screen, segue);
    ASSERT_NE(route, nullptr) << screen << " performs unregistered \"" << segue << "\"";
    EXPECT_TRUE(board.hasScreen(route->destination)) << segue;
  }
}

// From the tab bar along every declared segue, every registered screen is reached.
TEST(GameStoryboardTest, EveryScreenIsReachedFromTheTabBar) {
  const Storyboard board = gameStoryboard();
  std::set<std::string> reached;
  std::deque<std::string> next;
  for (const TabItem& tab : board.initialTabs()) next.push_back(tab.className);
  while (!next.empty()) {
    const std::string screen = next.front();
    next.pop_front();
    if (!board.hasScreen(screen) || !reached.insert(screen).second) continue;
    for (const auto& [key, route] : board.segues())
      if (key.first == screen) next.push_back(route.destination);
  }
  for (const std::string& screen : board.screenNames())
    EXPECT_TRUE(reached.count(screen)) << screen << " is reached from no tab";
}

// A screen is registered under its class's own name.
TEST(GameStoryboardTest, EachScreenIsRegisteredUnderItsClassName) {
  const Storyboard board = gameStoryboard();
  TestGame t;
  for (const std::string& name : board.screenNames()) {
    const std::unique_ptr<ViewController> screen = board.instantiate(name, &t.game);
    ASSERT_NE(screen, nullptr) << name;
    EXPECT_EQ(dynamicClassName(*screen), "lumora::" + name);
  }
}

// The tabs' titles stand in one place: the same margin from the screen's edge and the same
// height, whichever tab is chosen.
TEST(GameStoryboardTest, TheTabsTitlesStandInOnePlace) {
  UiHarness ui(registerGameScreens);
  ui.state().enterPlayerDetails = 1;
  ui.showTabs("Career");
  std::optional<QPointF> career;
  for (const auto& [tab, title] : {std::pair{"Career", "🎬 Career"}, std::pair{"Lifestyle", "🌴 Lifestyle"},
                                   std::pair{"Money", "💰 Money"}, std::pair{"Settings", "⚙️ Settings"}}) {
    ui.selectTab(tab);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const Label* label = nullptr;
    for (const Label* l : ui.top()->findChildren<Label*>())
      if (l->text() == title) label = l;
    ASSERT_NE(label, nullptr) << tab;
    const QPointF at = label->mapTo(&ui.window(), label->textRect().topLeft().toPoint());
    if (!career) career = at;
    EXPECT_GE(at.x(), 16) << tab << "'s title touches the screen's edge";
    EXPECT_EQ(at, *career) << tab << "'s title stands elsewhere than the Career tab's";
  }
}

}  // namespace
}  // namespace lumora::testing
