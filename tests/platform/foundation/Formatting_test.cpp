/*
 * Tests for the number, date and text formatting helpers. Each test builds a NumberFormatter for a
 * style and locale, adjusts fraction digits, grouping, rounding or currency, and compares format()
 * with an exact expected string. One test compares format() with formatWithIcu() over thousands of
 * values for ten settings. The LocaleEnvironment fixture clears the locale variables and the
 * pinned locale, so currentLocale() reads only what each case sets. Date formatting and
 * percent-encoding follow with their own tables.
 */
#include "platform/foundation/Formatting.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace lumora {
namespace {

using Style = NumberFormatter::Style;

// One row of the style table: the formatter's setup, the value fed to format(), and the exact text
// expected.
struct NumberCase {
  Style style;
  int minFraction;  // -1: leave the style's default
  int maxFraction;
  double value;
  std::string expected;
};

// Sets the maximum before the minimum, so a row's minimum has the last word. For example,
// {Currency, 0, 1, 2.0} prints "$2", while a formatter given only maximum 1 prints "$2.0".
NumberFormatter make(const NumberCase& c) {
  NumberFormatter f(c.style, "en_US");
  if (c.maxFraction >= 0) f.setMaximumFractionDigits(c.maxFraction);
  if (c.minFraction >= 0) f.setMinimumFractionDigits(c.minFraction);
  return f;
}

// Two rows show rounding at work. Percent 0.125 becomes 12.5, which half to even rounds to "12".
// Currency with one digit turns 9.999 into "$10", because the rounding carries into the whole
// part.
TEST(NumberFormatter, FormatsTheStylesOfTheGame) {
  // Built at run time for the last rows, which expect a non-finite value to print as an empty
  // string.
  const double nan = std::nan("");
  const std::vector<NumberCase> cases = {
      // Decimal: grouping on, 0 to 3 fraction digits by default.
      {Style::Decimal, -1, -1, 1234567.891, "1,234,567.891"},
      {Style::Decimal, -1, -1, 0.12345, "0.123"},
      {Style::Decimal, -1, -1, -1234.5, "-1,234.5"},
      {Style::Decimal, -1, 0, 99999, "99,999"},
      {Style::Decimal, 2, -1, 3, "3.00"},
      {Style::Decimal, -1, 2, 2.5, "2.5"},
      // Half to even by default.
      {Style::Decimal, -1, 0, 0.5, "0"},
      {Style::Decimal, -1, 0, 1.5, "2"},
      {Style::Decimal, -1, 0, 2.5, "2"},
      {Style::Decimal, -1, 0, 250.5, "250"},
      {Style::Decimal, -1, 2, 1.005, "1"},  // 1.005 is 1.00499... as a double
      // Currency: the currency's two digits by default; max 0 also lowers the minimum.
      {Style::Currency, -1, -1, 1234.5, "$1,234.50"},
      {Style::Currency, -1, -1, -5, "-$5.00"},
      {Style::Currency, -1, 0, 999, "$999"},
      {Style::Currency, -1, 0, 1234.5, "$1,234"},
      {Style::Currency, -1, 0, 1235.5, "$1,236"},
      // The shapes that short money texts are built from ("$1.5K", "$2K", "$1,000K").
      {Style::Currency, 0, 1, 1.5, "$1.5"},
      {Style::Currency, 0, 1, 2.0, "$2"},
      {Style::Currency, 0, 1, 1.25, "$1.2"},
      {Style::Currency, 0, 1, 9.999, "$10"},
      {Style::Currency, 0, 1, 999.999, "$1,000"},
      {Style::Currency, 0, 1, 3.4, "$3.4"},
      // Percent: the value times 100, no fraction digits by default.
      {Style::Percent, -1, -1, 0.25, "25%"},
      {Style::Percent, -1, -1, 0.125, "12%"},
      {Style::Percent, -1, 1, 0.125, "12.5%"},
      {Style::Percent, -1, -1, 1.5, "150%"},
      // Never "NaN" on screen.
      {Style::Decimal, -1, -1, nan, ""},
      {Style::Currency, -1, -1, HUGE_VAL, ""},
  };
  // The failure message adds the value and the style's enumerator number, since the expected text
  // alone does not say which row failed.
  for (const NumberCase& c : cases) {
    EXPECT_EQ(make(c).format(c.value), c.expected) << c.value << " style " << static_cast<int>(c.style);
  }
}

TEST(NumberFormatter, SettingsAndIntegers) {
  NumberFormatter plain(Style::Decimal, "en_US");
  plain.setUsesGroupingSeparator(false);
  // With grouping off, no separator appears even past a million.
  EXPECT_EQ(plain.format(std::int64_t{1234567}), "1234567");

  NumberFormatter big(Style::Decimal, "en_US");
  // The int64 overload prints every digit of the largest 64-bit value, which a double cannot hold
  // exactly.
  EXPECT_EQ(big.format(std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807");
  EXPECT_EQ(big.format(std::int64_t{-42}), "-42");

  NumberFormatter up(Style::Decimal, "en_US");
  up.setMaximumFractionDigits(0);
  up.setRounding(NumberFormatter::Rounding::HalfUp);
  // HalfUp turns 2.5 into 3, where the default half to even gives 2. Down then truncates 2.9 to 2.
  EXPECT_EQ(up.format(2.5), "3");
  up.setRounding(NumberFormatter::Rounding::Down);
  EXPECT_EQ(up.format(2.9), "2");

  // Raising the minimum above the maximum raises the maximum.
  NumberFormatter both(Style::Decimal, "en_US");
  both.setMaximumFractionDigits(1);
  both.setMinimumFractionDigits(3);
  // The maximum is lifted to 3, so 1.23456 is cut at the third digit and rounds to 1.235.
  EXPECT_EQ(both.format(1.23456), "1.235");

  // Lowering the maximum to 0 takes the minimum along; it stays there when the maximum
  // rises again, which is how short money texts drop a ".0".
  NumberFormatter money(Style::Currency, "en_US");
  money.setMaximumFractionDigits(0);
  money.setMaximumFractionDigits(1);
  EXPECT_EQ(money.format(2.0), "$2");
  EXPECT_EQ(money.format(1.5), "$1.5");
  NumberFormatter fresh(Style::Currency, "en_US");
  fresh.setMaximumFractionDigits(1);
  // Without the trip through 0, maximum 1 lowers the currency's default minimum of two only to
  // one, so a whole amount keeps ".0".
  EXPECT_EQ(fresh.format(2.0), "$2.0");

  NumberFormatter yen(Style::Currency, "en_US");
  yen.setCurrencyCode("JPY");
  // Only the currency changes, not the locale. The yen has no fraction digits, so 1234.5 rounds
  // half to even down to 1,234.
  EXPECT_EQ(yen.format(1234.5), "¥1,234");

  NumberFormatter copy = up;  // copies keep their settings and stay independent
  up.setRounding(NumberFormatter::Rounding::Up);
  // The copy keeps the Down rounding it had when copied, so 2.1 gives 2. The original now rounds
  // Up and gives 3.
  EXPECT_EQ(copy.format(2.1), "2");
  EXPECT_EQ(up.format(2.1), "3");
}

// The game's common settings are written without ICU: every value reads as ICU writes it, at
// the edges of rounding, grouping and size, for each of those settings.
TEST(NumberFormatter, WritesTheCommonSettingsAsIcuDoes) {
  // Halves, the digit past them, grouping, sizes and past the last whole dollar a double holds;
  // each with its negative.
  const std::vector<double> magnitudes[] = {
      {0.0, 0.4, 0.5, 1.5, 2.5, 3.5, 0.05, 0.15, 0.25, 0.35, 0.125, 0.375, 0.0625},
      {0.0005, 0.0015, 0.00049999, 1.005, 2.675, 1.0005, 9.995, 9.9949},
      {99.5, 999.5, 999.4999, 999.9999, 1000, 1000.5, 1234.5, 1235.5, 12345.678},
      {99999.95, 999999.5, 1e6, 1.5e6, 2.25e6, 123456789.125, 1e9, 2.5e9, 999999999.5},
      {999999999999.5, 1e12, 5e13, 9.99999e13, 99999999999999.5, 1e14, 1e15, 1e16},
      {4503599627370495.5, 9007199254740993.0, 1e20, 1e300, 5e-324, 1e-7},
  };
  using Limits = std::numeric_limits<double>;
  // Sums and quotients with no exact binary form, the largest double, infinity and NaN start the
  // pool. The magnitude groups are then appended.
  std::vector<double> values = {0.1 + 0.2,     1.0 / 3.0,          2.0 / 3.0,
                                Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
  for (const std::vector<double>& group : magnitudes) values.insert(values.end(), group.begin(), group.end());
  // n is fixed before the loop, so only the values present then get a negative, not the ones
  // pushed during it.
  for (std::size_t i = 0, n = values.size(); i < n; ++i) values.push_back(-values[i]);
  // Halves and eighths, where half to even decides, and values spread over every size.
  for (int i = -40; i <= 40; ++i) values.push_back(i / 8.0 + 1000.0 * (i % 3));
  // A fixed seed keeps the 1500 random values the same on every run, so a mismatch reproduces.
  std::mt19937_64 draws(45);
  std::uniform_real_distribution<double> exponent(-4.0, 15.0);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  // The magnitudes run from 10^-4 to 10^15, with either sign from the mantissa.
  for (int i = 0; i < 1500; ++i) values.push_back(mantissa(draws) * std::pow(10.0, exponent(draws)));
  using Integers = std::numeric_limits<std::int64_t>;
  // 10^16 lies past 2^53, where a double no longer holds every integer.
  std::vector<std::int64_t> integers = {0, 1, 999, 1000, 1234567, 10'000'000'000'000'000, Integers::max()};
  for (std::size_t i = 0, n = integers.size(); i < n; ++i) integers.push_back(-integers[i]);
  // The minimum is added after the mirroring, since negating it would overflow.
  integers.push_back(Integers::min());

  // One formatter setup, checked against ICU over every value and integer in the pools.
  struct Settings {
    Style style;
    int minFraction, maxFraction;
    bool grouping;
  };
  const Settings settings[] = {{Style::Currency, 0, 0, true}, {Style::Currency, 0, 1, true},
                               {Style::Currency, 2, 2, true}, {Style::Currency, 0, 2, true},
                               {Style::Decimal, 0, 0, true},  {Style::Decimal, 0, 3, true},
                               {Style::Decimal, 0, 2, false}, {Style::Decimal, 1, 3, true},
                               {Style::Decimal, 3, 6, true},  {Style::Currency, 1, 1, false}};
  for (const Settings& s : settings) {
    NumberFormatter f(s.style, "en_US");
    // The same order as make(): maximum first, then minimum.
    f.setMaximumFractionDigits(s.maxFraction);
    f.setMinimumFractionDigits(s.minFraction);
    f.setUsesGroupingSeparator(s.grouping);
    const std::string setting = "style " + std::to_string(static_cast<int>(s.style)) + " digits " +
                                std::to_string(s.minFraction) + "..." + std::to_string(s.maxFraction);
    // ASSERT stops at the first mismatch. The value prints as a hex float, so the exact double
    // that disagreed can be rebuilt.
    for (double v : values)
      ASSERT_EQ(f.format(v), f.formatWithIcu(v)) << setting << " value " << std::hexfloat << v;
    for (std::int64_t v : integers) ASSERT_EQ(f.format(v), f.formatWithIcu(v)) << setting << " value " << v;
  }
}

TEST(NumberFormatter, FollowsTheLocale) {
  NumberFormatter euro(Style::Currency, "de_DE");
  EXPECT_EQ(euro.format(1234.5), "1.234,50\u00A0€");  // the symbol after the number
  NumberFormatter french(Style::Decimal, "fr_FR");
  // French groups with a narrow no-break space (U+202F) and uses a comma for the decimal.
  EXPECT_EQ(french.format(1234.5), "1\u202F234,5");
  NumberFormatter pound(Style::Currency, "en_GB");
  EXPECT_EQ(pound.format(3.0), "£3.00");
  NumberFormatter languageOnly(Style::Currency, "ja");
  // A locale of language alone still picks a currency: Japanese gives the fullwidth yen sign and
  // no fraction digits.
  EXPECT_EQ(languageOnly.format(5.0), "￥5");
}

TEST(NumberFormatter, TheCurrencySymbolIsTheSymbolAloneWhereverTheLocalePutsIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US", "$"}, {"de_DE", "€"}, {"en_GB", "£"}, {"ja", "￥"}, {"fr_FR", "€"}};
  for (const auto& [locale, symbol] : cases) EXPECT_EQ(currencySymbol(locale), symbol) << locale;
  // The pinned locale is what currencySymbol() uses with no argument. The empty string afterwards
  // removes the pin, so later tests read the environment again.
  setCurrentLocale("de_DE");
  EXPECT_EQ(currencySymbol(), "€");
  setCurrentLocale("");
}

// Restores the environment and the pinned locale when a test ends.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // Saves each variable, unset ones as nullopt, then unsets it. Clearing the pin makes
  // currentLocale() depend only on what a case sets.
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
    setCurrentLocale("");
  }
  // kVariables and saved_ share indices. The restore ends by pinning en_US for the tests that
  // follow.
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
    setCurrentLocale("en_US");
  }
  // The order matches the Case fields lcAll, lcNumeric and lang, which the test loop sets by
  // index.
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, CurrentLocaleComesFromTheEnvironment) {
  struct Case {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* expected;
  };
  // The first non-empty variable decides, even when it is C or POSIX, which give en_US. Encoding
  // and modifier are dropped, so "fr_FR.UTF-8@euro" gives fr_FR. An empty LC_ALL is passed over.
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, "en_US"},
      {"C", nullptr, "de_DE.UTF-8", "en_US"},
      {"C.UTF-8", nullptr, nullptr, "en_US"},
      {"POSIX", nullptr, nullptr, "en_US"},
      {"de_DE.UTF-8", "fr_FR.UTF-8", "it_IT", "de_DE"},
      {"", "fr_FR.UTF-8@euro", "it_IT", "fr_FR"},
      {nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
      {nullptr, nullptr, "", "en_US"},
  };
  for (const Case& c : cases) {
    const char* values[] = {c.lcAll, c.lcNumeric, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(kVariables[i], values[i], 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
    EXPECT_EQ(currentLocale(), c.expected) << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
  }
  // A pinned locale wins over the environment, and a formatter built without a locale takes it.
  setCurrentLocale("ja_JP");
  EXPECT_EQ(currentLocale(), "ja_JP");
  EXPECT_EQ(NumberFormatter(Style::Currency).format(5.0), "￥5");
}

TEST(FormatDate, UsesThePatternTheLocaleAndTheZone) {
  // Times are seconds since 1970, and with no zone given they print in UTC.
  EXPECT_EQ(formatDate(0, "yyyy-MM-dd HH:mm"), "1970-01-01 00:00");
  EXPECT_EQ(formatDate(1767225600, "MMM d, yyyy"), "Jan 1, 2026");
  // New York is behind UTC, so the same instant falls on the previous day there.
  EXPECT_EQ(formatDate(1767225600, "MMM d, yyyy", "America/New_York"), "Dec 31, 2025");
  // 13.5 hours past midnight UTC, in the 12-hour pattern, reads 1:30 PM.
  EXPECT_EQ(formatDate(1767225600 + 3600 * 13.5, "h:mm a"), "1:30 PM");
  EXPECT_EQ(formatDate(std::nan(""), "yyyy"), "");
}

// Letters, digits and the characters in `allowed` pass through. Every other byte becomes %XX in
// uppercase hex, including each byte of a multi-byte UTF-8 character, a NUL and '%' itself.
TEST(PercentEncode, KeepsOnlyUnreservedCharacters) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"", "-._~", ""},
      {"Azaz09-._~", "-._~", "Azaz09-._~"},
      {"a b", "-._~", "a%20b"},
      {"a/b?c=d&e#f", "-._~", "a%2Fb%3Fc%3Dd%26e%23f"},
      {"a/b?c", "-._~/", "a/b%3Fc"},
      {"é", "-._~", "%C3%A9"},
      {"🎬", "-._~", "%F0%9F%8E%AC"},
      {std::string("a\0b", 3), "-._~", "a%00b"},
      {"100%", "-._~", "100%25"},
  };
  // The failure message names the input text.
  for (const auto& [text, allowed, expected] : cases) {
    EXPECT_EQ(percentEncode(text, allowed), expected) << text;
  }
}

}  // namespace
}  // namespace lumora
