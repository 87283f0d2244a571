/*
 * parseSimOptions turns an argument list into SimOptions, and every rejection is reported as a
 * message in error. The first test covers a valid run, the version and help flags, and one message
 * for each malformed case. The second test checks the wording of simUsage.
 */
#include "sim/SimOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora::testing {
namespace {

TEST(SimOptionsTest, ReadsTheRunAndNamesWhatIsWrong) {
  // A complete valid run must leave error empty.
  const SimOptions ok = parseSimOptions({"--years", "3", "--seed", "9", "--data-dir", "/tmp/sim", "--quiet"});
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.years, 3);
  EXPECT_EQ(ok.seed, 9u);
  EXPECT_EQ(ok.dataDir, "/tmp/sim");
  EXPECT_TRUE(ok.quiet);
  EXPECT_TRUE(parseSimOptions({"--version"}).version);
  EXPECT_TRUE(parseSimOptions({"--help"}).help);

  const std::vector<std::pair<std::vector<std::string>, std::string>> bad{
      {{"--data-dir", "--seed", "5"}, "--data-dir needs a folder"},  // not a folder named "--seed"
      {{"--report", "--quiet"}, "--report needs a file"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--years", "--quiet"}, "--years needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--years", "0"}, "--years takes a whole number from 1 to 1000, not \"0\""},
      {{"--seed", "-3"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-3\""},
      {{"--weeks", "3"}, "unknown option \"--weeks\""},
  };
  // args[0] names the failing case in the output.
  for (const auto& [args, error] : bad) EXPECT_EQ(parseSimOptions(args).error, error) << args[0];
}

TEST(SimOptionsTest, TheHelpSpeaksOfInGameYears) {
  const std::string usage = simUsage();
  EXPECT_NE(usage.find("in-game years"), std::string::npos);
  // This guards against the doubled word "in in-game" in the help text.
  EXPECT_EQ(usage.find("in in-game"), std::string::npos);
  EXPECT_NE(usage.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace lumora::testing
