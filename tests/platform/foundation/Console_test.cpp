/*
 * Checks where console lines go. A ConsoleCapture takes every line printed while it lives, and
 * when captures nest, the innermost one alone takes it. Otherwise lines go to the terminal, or to
 * a log file set by logConsoleToFile. That log also echoes lines to the terminal when verbose,
 * moves aside to a ".1" file at a size limit, and reports why a path cannot be used. The fixture
 * sends the console back to the terminal after each log test.
 */
#include "platform/foundation/Console.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/core/TempDirectory.hpp"

namespace lumora {
namespace {

TEST(Console, CapturesNestLikeScopes) {
  ConsoleCapture outer;
  consolePrint("Removal Check");
  {
    ConsoleCapture inner;
    consolePrint("purchase transport called");
    // The inner capture takes the line alone; the outer one never sees it.
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"purchase transport called"});
    EXPECT_TRUE(inner.contains("purchase transport called"));
    EXPECT_FALSE(inner.contains("Removal Check"));
  }
  consolePrint("Check");
  // Lines printed before and after the inner scope reach the outer capture in order.
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"Removal Check", "Check"}));
  outer.clear();
  EXPECT_TRUE(outer.lines().empty());
}

// Reads the whole file as raw bytes, so the text is compared exactly as written.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sends the console to a log file for one test, and back to the terminal after it.
class ConsoleLogTest : public ::testing::Test {
 protected:
  // Without this, later tests would keep logging into a file in the removed temporary folder.
  void TearDown() override { logConsoleToTerminal(); }
  test::TempDirectory dir;
  // Declared after dir, so it is built from a folder that already exists.
  std::filesystem::path file = dir / "lumora.log";
};

TEST_F(ConsoleLogTest, LinesGoToTheLogAndToTheTerminalOnlyWhenVerbose) {
  ASSERT_EQ(logConsoleToFile(file, false), "");
  ::testing::internal::CaptureStdout();
  consolePrint("Assign Film Id = 3 ---- Current Film Id --2");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  // Lines in the log are indented by two spaces and end in a newline.
  EXPECT_NE(fileText(file).find("  Assign Film Id = 3 ---- Current Film Id --2\n"), std::string::npos);

  ASSERT_EQ(logConsoleToFile(file, true), "");
  ::testing::internal::CaptureStdout();
  consolePrint("Check");
  // Verbose mode also prints the line to the terminal, without the indent.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Check\n");
  EXPECT_NE(fileText(file).find("  Check\n"), std::string::npos) << "appended to the same log";
  EXPECT_NE(fileText(file).find("Assign Film Id"), std::string::npos);

  // A capture (tests, the scenario driver's log command) still takes every line.
  ConsoleCapture capture;
  consolePrint("captured");
  EXPECT_TRUE(capture.contains("captured"));
  // A line taken by a capture reaches the capture and not the log.
  EXPECT_EQ(fileText(file).find("captured"), std::string::npos);
}

// With a 300-byte limit, forty lines overflow the log several times.
TEST_F(ConsoleLogTest, AFullLogMovesAsideSoBothStaySmall) {
  constexpr std::uintmax_t kLimit = 300;
  ASSERT_EQ(logConsoleToFile(file, false, kLimit), "");
  for (int i = 0; i < 40; ++i) consolePrint("line " + std::to_string(i) + " of the week's checks");
  // The previous log is kept beside the current one, with ".1" appended to its name.
  std::filesystem::path older = file;
  older += ".1";
  EXPECT_LE(std::filesystem::file_size(file), kLimit);
  EXPECT_LE(std::filesystem::file_size(older), kLimit);
  EXPECT_NE(fileText(file).find("line 39 of"), std::string::npos);
  // Each move replaces the older file, so the first lines are gone.
  EXPECT_EQ(fileText(older).find("line 0 of"), std::string::npos) << "only the one file before is kept";

  // Reopened, the log goes on from its size.
  ASSERT_EQ(logConsoleToFile(file, false, kLimit), "");
  // Reopening starts from the file's present size, so the limit still holds.
  consolePrint("after a relaunch");
  EXPECT_LE(std::filesystem::file_size(file), kLimit);
  EXPECT_NE(fileText(file).find("after a relaunch"), std::string::npos);
}

TEST_F(ConsoleLogTest, ALogThatCannotBeOpenedLeavesTheLinesOnTheTerminal) {
  const std::string why = logConsoleToFile(dir / "missing" / "lumora.log", false);
  // The reason names the path that failed.
  EXPECT_NE(why.find("missing/lumora.log"), std::string::npos) << why;
  ::testing::internal::CaptureStdout();
  consolePrint("still seen");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "still seen\n");
}

// A link in the log's place is never followed: the file it names is left as it was.
TEST_F(ConsoleLogTest, ALinkInTheLogsPlaceIsNotFollowed) {
  const std::filesystem::path target = dir / "notes.txt";
  { std::ofstream(target) << "mine\n"; }
  std::filesystem::create_symlink(target, file);
  // A non-empty result reports that the link was refused.
  EXPECT_NE(logConsoleToFile(file, false), "");
  ::testing::internal::CaptureStdout();
  consolePrint("a line for the log");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "a line for the log\n");
  // Nothing was written through the link into the file it names.
  EXPECT_EQ(fileText(target), "mine\n");
}

}  // namespace
}  // namespace lumora
