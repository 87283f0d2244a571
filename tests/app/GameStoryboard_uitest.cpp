#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/ViewController.hpp"
#include "support/core/TestGame.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora::testing {
namespace {

std::filesystem::path sourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Storyboard gameStoryboard() {
  Storyboard board;
  registerGameScreens(board);
  return board;
}

// Every segue the game's screens perform must be registered for that screen, and every
// registered segue must start from a registered screen, or from a hub not built yet that a
// waiting screen names.
TEST(GameStoryboardTest, EverySegueTheCodePerformsIsRegistered) {
  const Storyboard board = gameStoryboard();
  ASSERT_TRUE(board.hasScreen(board.initialScreen()));
  // A hub not built yet may be the start of a segue its waiting screen declares.
  auto waitsForHub = [](const std::string& hub, const std::string& segue) {
    const auto& waiting = screensWaitingForTheirHub();
    return std::any_of(waiting.begin(), waiting.end(),
                       [&](const WaitingScreen& w) { return w.hub == hub && w.segue == segue; });
  };
  for (const auto& [key, route] : board.segues())
    EXPECT_TRUE(board.hasScreen(key.first) || waitsForHub(key.first, key.second)) << key.first;

  std::map<std::string, std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot()))
    if (entry.path().extension() == ".cpp") sources[entry.path().stem().string()] = entry.path();
  const std::regex perform(R"(performSegue\(\s*"([^"]+)\")");
  int checked = 0;
  for (const std::string& screen : board.screenNames()) {
    auto it = sources.find(screen);
    if (it == sources.end()) continue;
    const std::string code = fileText(it->second);
    for (std::sregex_iterator m(code.begin(), code.end(), perform), end; m != end; ++m) {
      EXPECT_NE(board.route(screen, (*m)[1].str()), nullptr)
          << screen << " performs unregistered \"" << (*m)[1] << "\"";
      ++checked;
    }
  }
  RecordProperty("performSeguesChecked", checked);
}

// The week's events choose the segue the weekly summary performs.
TEST(GameStoryboardTest, EverySegueTheWeeksEventsChooseIsRegisteredForTheSummary) {
  const Storyboard board = gameStoryboard();
  const std::string summary = storyboardName<WeeklySummaryViewController>();
  // The events name their segues either in place or as a named constant of the week's rules.
  const std::regex chosen(R"re((?:segueTo\(\s*|k\w+Segue\s*=\s*)"([^"]+)")re");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot() / "week")) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".hpp") continue;
    const std::string code = fileText(entry.path());
    for (std::sregex_iterator m(code.begin(), code.end(), chosen), end; m != end; ++m, ++checked)
      EXPECT_NE(board.route(summary, (*m)[1].str()), nullptr)
          << entry.path() << " chooses \"" << (*m)[1] << "\"";
  }
  EXPECT_GE(checked, 3);
}

// From the tab bar along every declared segue, every registered screen is reached, or waits
// for its hub (or is entered only from a waiting screen); a waiting screen that is reached (its
// hub came) must leave the list.
TEST(GameStoryboardTest, EveryScreenIsReachedFromTheTabBarOrWaitsForItsHub) {
  const Storyboard board = gameStoryboard();
  // Every registered screen reached from `starts` along the declared segues.
  auto walk = [&](std::deque<std::string> next) {
    std::set<std::string> reached;
    while (!next.empty()) {
      const std::string screen = next.front();
      next.pop_front();
      if (!board.hasScreen(screen) || !reached.insert(screen).second) continue;
      for (const auto& [key, route] : board.segues())
        if (key.first == screen) next.push_back(route.destination);
    }
    return reached;
  };
  std::deque<std::string> tabs;
  for (const TabItem& tab : board.initialTabs()) tabs.push_back(tab.className);
  const std::set<std::string> reached = walk(tabs);

  std::set<std::string> waiting;
  for (const WaitingScreen& entry : screensWaitingForTheirHub()) {
    waiting.insert(entry.screen);
    EXPECT_TRUE(board.hasScreen(entry.screen)) << entry.screen << " is not registered";
    EXPECT_FALSE(board.hasScreen(entry.hub)) << entry.hub << " is built: it must lead to " << entry.screen;
  }
  const std::set<std::string> behindWaiting = walk(std::deque<std::string>(waiting.begin(), waiting.end()));
  for (const std::string& screen : board.screenNames()) {
    if (waiting.count(screen))
      EXPECT_FALSE(reached.count(screen)) << screen << " is reached: take it off the waiting list";
    else
      EXPECT_TRUE(reached.count(screen) || behindWaiting.count(screen))
          << screen << " is reached from no tab";
  }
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

}  // namespace
}  // namespace lumora::testing
