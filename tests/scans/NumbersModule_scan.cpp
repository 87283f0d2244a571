// The rules ask platform/foundation/Numbers.hpp whether a figure is finite or a number, never
// the standard library themselves: one place decides what a damaged figure counts as.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "scans/SourceTree.hpp"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// Lines under `root` (outside this module) that ask a double whether it is finite or a number
// themselves, as "file:line: text"; comments do not count.
std::vector<std::string> rawChecksUnder(const fs::path& root) {
  const std::regex check(R"(\b(isfinite|isnan|isinf)\s*\()");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    const std::string relative = fs::relative(path, root).generic_string();
    if (relative == "platform/foundation/Numbers.hpp") continue;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string code = line.substr(0, line.find("//"));
      if (std::regex_search(code, check))
        found.push_back(relative + ":" + std::to_string(number) + ": " + line);
    }
  }
  return found;
}

fs::path scannedSources() { return sourceTree(); }

TEST(NumbersModule, NoOtherFileChecksAFigureItself) {
  ASSERT_TRUE(fs::exists(scannedSources() / "platform/foundation/Numbers.hpp")) << scannedSources();
  for (const std::string& finding : rawChecksUnder(scannedSources()))
    ADD_FAILURE() << finding << ": ask platform/foundation/Numbers.hpp instead";
}

// The walk itself: a raw check planted in a rule is found; the module's own, a comment and the
// module's names are not.
TEST(NumbersModule, TheWalkFindsAPlantedCheck) {
  const fs::path root = fs::temp_directory_path() / ("lumora-numbers-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto plant = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "#pragma once\n" << text << "\n";
  };
  plant("money/Planted.cpp", "  if (!std::isfinite(amount)) return {};");
  plant("week/Planted.hpp", "  return isnan (x) ? 0 : x;");
  plant("platform/foundation/Numbers.hpp", "inline bool isFinite(double v) { return std::isfinite(v); }");
  plant("money/Clean.cpp", "  if (!isFinite(amount)) return {};  // was std::isfinite(amount)");
  std::vector<std::string> found = rawChecksUnder(root);
  fs::remove_all(root);
  std::sort(found.begin(), found.end());
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0].rfind("money/Planted.cpp:2:", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("week/Planted.hpp:2:", 0), 0u) << found[1];
}

}  // namespace
}  // namespace lumora::testing
