#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora::testing {
namespace {

std::filesystem::path sourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";
}

// Every segue the game's screens perform must be registered for that screen, and every
// registered segue must start from a registered screen.
TEST(GameStoryboardTest, EverySegueTheCodePerformsIsRegistered) {
  Storyboard board;
  registerGameScreens(board);
  ASSERT_TRUE(board.hasScreen(board.initialScreen()));
  for (const auto& [key, route] : board.segues()) EXPECT_TRUE(board.hasScreen(key.first)) << key.first;

  std::map<std::string, std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot()))
    if (entry.path().extension() == ".cpp") sources[entry.path().stem().string()] = entry.path();
  const std::regex perform(R"(performSegue\(\s*"([^"]+)\")");
  int checked = 0;
  for (const std::string& screen : board.screenNames()) {
    auto it = sources.find(screen);
    if (it == sources.end()) continue;
    std::ifstream in(it->second);
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = text.str();
    for (std::sregex_iterator m(code.begin(), code.end(), perform), end; m != end; ++m) {
      EXPECT_NE(board.route(screen, (*m)[1].str()), nullptr)
          << screen << " performs unregistered \"" << (*m)[1] << "\"";
      ++checked;
    }
  }
  RecordProperty("performSeguesChecked", checked);
}

}  // namespace
}  // namespace lumora::testing
