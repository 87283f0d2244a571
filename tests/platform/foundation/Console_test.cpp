#include <gtest/gtest.h>

#include "platform/foundation/Console.hpp"

namespace lumora {
namespace {

TEST(Console, CapturesNestLikeScopes) {
  ConsoleCapture outer;
  consolePrint("Removal Check");
  {
    ConsoleCapture inner;
    consolePrint("purchase transport called");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"purchase transport called"});
    EXPECT_TRUE(inner.contains("purchase transport called"));
    EXPECT_FALSE(inner.contains("Removal Check"));
  }
  consolePrint("Check");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"Removal Check", "Check"}));
  outer.clear();
  EXPECT_TRUE(outer.lines().empty());
}

}  // namespace
}  // namespace lumora
