/*
 * Checks parseAppOptions on argument lists that do not include the program name: a value can
 * follow its option as the next argument or be attached with "=", flags default to false, and each
 * bad input gets an exact error message naming the option and the offending text.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.hpp"

namespace lumora::testing {
namespace {

TEST(AppOptionsTest, ParsesTheGamesOptionsAndNamesWhatIsWrong) {
  // A path containing a space stays whole because it arrives as a single argument.
  auto ok = parseAppOptions({"--data-dir", "/tmp/x y", "--seed=42"});
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.dataDirectory, std::filesystem::path("/tmp/x y"));
  EXPECT_EQ(ok.seed, 42u);
  EXPECT_TRUE(parseAppOptions({"--help"}).help);
  EXPECT_TRUE(parseAppOptions({"--version"}).version);
  EXPECT_FALSE(ok.verbose);
  EXPECT_TRUE(parseAppOptions({"--verbose"}).verbose);
  EXPECT_FALSE(ok.timeLaunch);
  EXPECT_TRUE(parseAppOptions({"--time-launch"}).timeLaunch);

  // A value that starts with "--" is read as the next option, so the error names the option left
  // without a value.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad{
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
      {{"--seed", "12abc"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"12abc\""},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", "--seed", "5"}, "--data-dir needs a folder"},
      {{"--seed", "--data-dir", "/tmp"}, "--seed needs a value"},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
  };
  // args[0] identifies which case failed.
  for (const auto& [args, error] : bad) EXPECT_EQ(parseAppOptions(args).error, error) << args[0];
}

}  // namespace
}  // namespace lumora::testing
