/*
 * Checks that an image file name is made from a title's letters and digits in any script,
 * lower-cased, with punctuation, spaces and emoji dropped and ".png" added.
 */
#include "career/database/ImageNameForTitle.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ImageNameForTitle, LowerCaseLettersAndDigitsOfAnyScript) {
  EXPECT_EQ(imageNameForTitle("Blue River: Part II"), "blueriverpartii.png");
  EXPECT_EQ(imageNameForTitle(""), ".png");
  EXPECT_EQ(imageNameForTitle("Zoë Ångström 2"), "zoëångström2.png");
  EXPECT_EQ(imageNameForTitle("../etc/passwd"), "etcpasswd.png");
  EXPECT_EQ(imageNameForTitle("Star ⭐️ 東京"), "star東京.png");
}

}  // namespace
}  // namespace lumora
