#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "actions/PlayerActions.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// A refusal leaves an outcome without a value, and a value of another type reads as none: what
// an action gave is read through a checked pointer (as) or with a fallback (valueOr).
TEST(ActionOutcomeReads, ARefusalGivesNothingToReadAndTheFallbackStandsIn) {
  TestGame t;
  const ActionOutcome refused = runAction(t.game, kRehearseAction, "404");
  ASSERT_FALSE(refused.verdict);
  EXPECT_EQ(refused.as<BoostResult>(), nullptr);
  EXPECT_EQ(refused.valueOr(BoostResult::Refused), BoostResult::Refused);
  const ActionOutcome pulses = runAction(t.game, kCareerHubAction);
  ASSERT_NE(pulses.as<bool>(), nullptr);
  EXPECT_EQ(pulses.as<int>(), nullptr);
  EXPECT_EQ(pulses.valueOr<std::string>("none"), "none");
  EXPECT_EQ(pulses.valueOr<bool>(false), *pulses.as<bool>());
}

// No file dereferences what an outcome gave without checking it: `*outcome.as<T>()`,
// `*runAction(...).as<T>()` and `outcome.as<T>()->` read past a refusal's empty value.
TEST(ActionOutcomeReads, NoFileReadsAnOutcomeUnchecked) {
  const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
  const std::regex dereferenced(R"(\*\s*[A-Za-z_][\w:]*(\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\))?\s*\.as<)");
  const std::regex arrow(R"(\.as<[^;]*?>\(\)\s*->)");
  std::vector<std::string> unchecked;
  for (const char* folder : {"src", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (const std::regex* form : {&dereferenced, &arrow}) {
        for (auto it = std::sregex_iterator(source.begin(), source.end(), *form); it != std::sregex_iterator(); ++it) {
          const auto line = 1 + std::count(source.begin(), source.begin() + it->position(), '\n');
          unchecked.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(line));
        }
      }
    }
  }
  EXPECT_TRUE(unchecked.empty()) << "outcomes read unchecked at " << ::testing::PrintToString(unchecked);
}

}  // namespace
}  // namespace lumora::testing
