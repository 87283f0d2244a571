/*
 * Checks the free text functions: case mapping in any script, where uppercasing can lengthen text
 * (ß becomes SS); two ways to capitalize words; trimming of Unicode spaces and line breaks; and
 * stripping text down to letters and digits.
 */
#include "platform/foundation/TextTransforms.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(TextTransforms, CaseOfAnyScript) {
  EXPECT_EQ(lowercasedText("ÅNGSTRÖM Tokyo"), "ångström tokyo");
  EXPECT_EQ(uppercasedText("the roommates ß"), "THE ROOMMATES SS");
  // capitalizedText lowers the rest of each word, so "wORLD" becomes "World", and a tab or newline
  // starts a new word.
  EXPECT_EQ(capitalizedText("hello wORLD\tnew\nline"), "Hello World\tNew\nLine");
  // Only whitespace starts a word: after a hyphen or apostrophe the letters stay lower, and "3rd",
  // which starts with a digit, is left as it is.
  EXPECT_EQ(capitalizedText("mary-jane o'neil 3rd"), "Mary-jane O'neil 3rd");
  EXPECT_EQ(capitalizedText("émile ⭐️star"), "Émile ⭐️star");
}

TEST(TextTransforms, TheWordShiftRaisesWordStartsAndKeepsTheRestAsTyped) {
  EXPECT_EQ(capitalizingWordStarts("red door"), "Red Door");
  // Unlike capitalizedText, only the first letter is raised, so "mcQueen" and "tHE" keep their
  // inner capitals and the doubled space survives.
  EXPECT_EQ(capitalizingWordStarts("mcQueen of  tHE\tnorth\nédge"), "McQueen Of  THE\tNorth\nÉdge");
  EXPECT_EQ(capitalizingWordStarts(" 3rd (part) ⭐️star"), " 3rd (part) ⭐️star");
  EXPECT_EQ(capitalizingWordStarts(""), "");
}

TEST(TextTransforms, TrimmingKeepsInnerSpace) {
  EXPECT_EQ(trimmingWhitespaceAndNewlines(" \t\n a  b \r\n"), "a  b");
  // A no-break space and a line separator are trimmed like ASCII whitespace.
  EXPECT_EQ(trimmingWhitespaceAndNewlines("\u00a0x\u2028"), "x");
  EXPECT_EQ(trimmingWhitespaceAndNewlines("   "), "");
  EXPECT_EQ(lettersAndDigitsOnly("A-1 b_2!"), "A1b2");
  // Broken bytes never reach the output as they were.
  EXPECT_EQ(trimmingWhitespaceAndNewlines(std::string(" a\xff ")), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace lumora
