#include "platform/foundation/Numbers.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace lumora {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

TEST(ToInt64Saturating, TruncatesAndHoldsAtTheBounds) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, std::int64_t> cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.0, 0},
      {std::nan(""), 0},
      {inf, kMax},
      {-inf, kMin},
      {1e19, kMax},
      {-1e19, kMin},
      {9223372036854775808.0, kMax},
      {-9223372036854775808.0, kMin},
      {9007199254740993.0, 9007199254740992},
  };
  for (auto [value, expected] : cases) EXPECT_EQ(toInt64Saturating(value), expected) << value;
  EXPECT_EQ(roundToInt64Saturating(2.5), 3);
  EXPECT_EQ(roundToInt64Saturating(-2.5), -3);
  EXPECT_EQ(roundToInt64Saturating(std::nan("")), 0);
}

TEST(AddSaturating, HoldsAtTheBounds) {
  EXPECT_EQ(addSaturating(100, 300), 400);
  EXPECT_EQ(addSaturating(kMax, 1), kMax);
  EXPECT_EQ(addSaturating(kMin, -1), kMin);
  EXPECT_EQ(addSaturating(kMax, kMin), -1);
}

TEST(SubtractSaturating, HoldsAtTheBounds) {
  EXPECT_EQ(subtractSaturating(400, 300), 100);
  EXPECT_EQ(subtractSaturating(2025, kMin), kMax);
  EXPECT_EQ(subtractSaturating(kMin, 1), kMin);
  EXPECT_EQ(subtractSaturating(kMin, kMin), 0);
}

// The whole-number readings of a real, each against the figures that set them apart.
TEST(WholeNumbers, EachReadingKeepsItsOwnRuleForDamagedFigures) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  using Maybe = std::optional<std::int64_t>;
  struct Case {
    double value;
    Maybe exact;
    Maybe wholePart;
    std::int64_t withinQuadrillion;
  };
  const Case cases[] = {
      {42.0, 42, 42, 42},
      {-7.0, -7, -7, -7},
      {2.9, std::nullopt, 2, 2},
      {-2.9, std::nullopt, -2, -2},
      {-0.5, std::nullopt, 0, 0},
      {nan, std::nullopt, std::nullopt, 0},
      {inf, std::nullopt, std::nullopt, 0},
      {-inf, std::nullopt, std::nullopt, 0},
      {2e15, 2'000'000'000'000'000, 2'000'000'000'000'000, 1'000'000'000'000'000},
      {-2e15, -2'000'000'000'000'000, -2'000'000'000'000'000, -1'000'000'000'000'000},
      {1e19, std::nullopt, std::nullopt, 1'000'000'000'000'000},
      {-9223372036854775808.0, kMin, kMin, -1'000'000'000'000'000},
      {9223372036854775808.0, std::nullopt, std::nullopt, 1'000'000'000'000'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exactInteger(c.value), c.exact) << c.value;
    EXPECT_EQ(wholePartInRange(c.value), c.wholePart) << c.value;
    EXPECT_EQ(wholeWithinQuadrillion(c.value), c.withinQuadrillion) << c.value;
  }
}

TEST(FiniteGuards, DamagedFiguresCountAsZeroOrSortLast) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  EXPECT_EQ(finiteOrZero(-1e300), -1e300);
  EXPECT_EQ(finiteOrZero(nan), 0.0);
  EXPECT_EQ(finiteOrZero(inf), 0.0);
  EXPECT_EQ(notANumberAsLowest(nan), -inf);
  EXPECT_EQ(notANumberAsLowest(-1e300), -1e300);
  EXPECT_EQ(notANumberAsLowest(inf), inf);
  EXPECT_TRUE(isInfinite(-inf));
  EXPECT_FALSE(isInfinite(nan));
  EXPECT_TRUE(isNotANumber(nan));
  EXPECT_FALSE(isNotANumber(inf));
  EXPECT_FALSE(isFinite(nan));
  EXPECT_FALSE(isFinite(inf));
  EXPECT_TRUE(isFinite(-1e300));
}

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

fs::path scannedSources() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "src";
}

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
}  // namespace lumora
