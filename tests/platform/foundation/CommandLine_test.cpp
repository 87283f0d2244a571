/*
 * Checks the command-line reader. Options are declared with the variables they fill. read returns
 * an empty string on success or a message naming the first fault, and usage lays out every option
 * under one column. A value may follow its option as the next argument or after an equals sign.
 */
#include "platform/foundation/CommandLine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {
namespace {

// Declares one of each kind of argument, each bound to the member that read fills: the FILE
// operand, a folder option, a whole number from 1 to 9, and a flag.
struct Tool {
  Tool() : line("tool", "Does one thing.") {
    line.operand("FILE", "what to read", file);
    line.text("--data-dir", "DIR", "a folder", "keep the save in DIR", dir);
    line.number<std::int64_t>("--years", "N", "how long\nit lasts", 1, 9, years);
    line.flag("--quiet", "say less", quiet);
  }
  CommandLine line;
  std::optional<std::string> file, dir;
  std::optional<std::int64_t> years;
  bool quiet = false;
};

TEST(CommandLineTest, ReadsValuesEitherWayAndNamesTheFirstFault) {
  Tool ok;
  // "-" counts as the FILE operand, not as an option.
  EXPECT_EQ(ok.line.read({"--data-dir=/tmp/a b", "--years", "3", "-", "--quiet"}), "");
  EXPECT_EQ(ok.dir, "/tmp/a b");
  EXPECT_EQ(ok.years, 3);
  EXPECT_EQ(ok.file, "-");
  EXPECT_TRUE(ok.quiet);
  EXPECT_FALSE(ok.line.helpAsked());
  Tool asked;
  // -h and --version are understood without being declared, and they only set the asked flags.
  EXPECT_EQ(asked.line.read({"-h", "--version"}), "");
  EXPECT_TRUE(asked.line.helpAsked());
  EXPECT_TRUE(asked.line.versionAsked());

  // Each list yields the message for its first fault: an empty value counts as missing, a
  // following option such as --quiet is not taken as the folder, and an unknown --weeks is
  // reported before the dangling --data-dir.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad{
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--data-dir", "--quiet"}, "--data-dir needs a folder"},  // not a folder named "--quiet"
      {{"--years", "-3"}, "--years takes a whole number from 1 to 9, not \"-3\""},
      {{"--years=10"}, "--years takes a whole number from 1 to 9, not \"10\""},
      {{"--years", "2x"}, "--years takes a whole number from 1 to 9, not \"2x\""},
      {{"--quiet=yes"}, "--quiet takes no value"},
      {{"-q"}, "unknown option \"-q\""},
      {{"a", "b"}, "only one FILE is read, not also \"b\""},
      {{"--weeks", "3", "--data-dir"}, "unknown option \"--weeks\""},
  };
  // Each case reads with a fresh Tool, so no value from an earlier case carries over.
  for (const auto& [args, fault] : bad) EXPECT_EQ(Tool().line.read(args), fault) << args[0];
}

TEST(CommandLineTest, TheUsageListsEveryOptionInItsColumn) {
  // Names pad to a shared column, a help text with a newline continues under that column, and
  // --help is listed but left out of the usage line.
  EXPECT_EQ(Tool().line.usage(),
            "usage: tool [--data-dir DIR] [--years N] [--quiet] [--version] [FILE]\n"
            "Does one thing.\n"
            "  FILE            what to read\n"
            "  --data-dir DIR  keep the save in DIR\n"
            "  --years N       how long\n"
            "                  it lasts\n"
            "  --quiet         say less\n"
            "  --help          show this help\n"
            "  --version       show the version\n");
  // commandLineFault puts the program name before the message and the usage after it.
  EXPECT_EQ(commandLineFault("tool", "--quiet takes no value", "usage: tool\n"),
            "tool: --quiet takes no value\nusage: tool\n");
}

}  // namespace
}  // namespace lumora::testing
