/*
 * Checks that parseLocalizedNumber accepts only an entry that is wholly a plain number in the
 * given locale's marks, returning nullopt for anything else, and that typedAmount also reads a
 * blank entry as zero.
 */
#include "state/TypedNumber.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/foundation/Formatting.hpp"

namespace lumora {
namespace {

TEST(TypedNumber, TheWholeEntryIsANumberInTheLocaleOrNothing) {
  struct Case {
    const char* locale;
    const char* typed;
    std::optional<double> value;
  };
  // Grouping marks must split off groups of three digits, so "1,5" and "1,50,0" fail; exponents,
  // hex, a lone sign or point, currency, nan, infinity and overflow fail too, and de_DE swaps the
  // two marks.
  const Case cases[] = {
      {"en_US", "500", 500},
      {"en_US", " 1,500.25 ", 1500.25},
      {"en_US", "+7", 7},
      {"en_US", "-500", -500},
      {"en_US", ".5", 0.5},
      {"en_US", "12abc", std::nullopt},
      {"en_US", "1,5", std::nullopt},
      {"en_US", "1,50,0", std::nullopt},
      {"en_US", "1.234.567", std::nullopt},
      {"en_US", "12,5", std::nullopt},
      {"en_US", "1e5", std::nullopt},
      {"en_US", "0x1F", std::nullopt},
      {"en_US", "$100", std::nullopt},
      {"en_US", "nan", std::nullopt},
      {"en_US", "∞", std::nullopt},
      {"en_US", "1e999", std::nullopt},
      {"en_US", "-", std::nullopt},
      {"en_US", ".", std::nullopt},
      {"en_US", "", std::nullopt},
      {"de_DE", "1.234.567", 1234567},
      {"de_DE", "12,5", 12.5},
      {"de_DE", "12.5", std::nullopt},
      {"de_DE", "1,500.25", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseLocalizedNumber(c.typed, c.locale), c.value) << c.locale << " \"" << c.typed << "\"";
  }
  // A typed amount: blank is 0, the rest as above in the player's locale (en_US in the tests).
  EXPECT_EQ(typedAmount(""), 0.0);
  // Blanks alone count as an empty entry, not as an error.
  EXPECT_EQ(typedAmount("  "), 0.0);
  EXPECT_EQ(typedAmount("2,500"), 2500.0);
  EXPECT_EQ(typedAmount("12abc"), std::nullopt);
}

}  // namespace
}  // namespace lumora
