#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The locale the game formats in: taken from the environment (LC_ALL, LC_NUMERIC, LANG),
// en_US when it says C or POSIX or nothing. Tests pin it with setCurrentLocale("en_US").
std::string currentLocale();
void setCurrentLocale(const std::string& icuLocaleName);  // "" goes back to the environment

// Number formatting through ICU, shaped like the platform's number formatter.
class NumberFormatter {
 public:
  enum class Style { Decimal, Currency, Percent };
  enum class Rounding { HalfEven, HalfUp, HalfDown, Down, Up, Floor, Ceiling };

  explicit NumberFormatter(Style style = Style::Decimal, std::string locale = currentLocale());
  ~NumberFormatter();
  NumberFormatter(const NumberFormatter&);
  NumberFormatter& operator=(const NumberFormatter&);

  // Fraction digits start at the style's: decimal 0...3, percent 0...0, currency the
  // currency's own. Moving one bound past the other takes the other along.
  void setMinimumFractionDigits(int digits);
  void setMaximumFractionDigits(int digits);
  void setUsesGroupingSeparator(bool grouping);
  void setRounding(Rounding rounding);               // HalfEven by default
  void setCurrencyCode(const std::string& isoCode);  // default: the locale's currency; resets the digits

  // Non-finite values format as "" (the game never shows "NaN").
  std::string format(double value) const;
  std::string format(std::int64_t value) const;
  // The same, always set up and written by ICU: the common settings are written without it,
  // to the same bytes, and these are what they are held to.
  std::string formatWithIcu(double value) const;
  std::string formatWithIcu(std::int64_t value) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The symbol the locale's currency format writes beside an amount: "$" in en_US, "€" in de_DE.
std::string currencySymbol(const std::string& locale = currentLocale());

// Typed text read as one number in the locale's own form ("1,500.25" in en_US, "1.500,25" in
// de_DE), spaces around it ignored: nullopt unless the whole text is that number and finite
// ("12abc", "1,5" in en_US, "nan" and "" are not numbers). A leading "+" is allowed.
std::optional<double> parseLocalizedNumber(std::string_view text,
                                           const std::string& locale = currentLocale());

// Date formatting through ICU with a pattern ("MMM d, yyyy") in the current locale, UTC by default.
std::string formatDate(double unixSeconds, const std::string& pattern, const std::string& timeZone = "UTC");

// Percent-encodes text for one part of a URL: every byte outside A-Z a-z 0-9 and
// `allowed` becomes %XX (UTF-8 bytes, upper-case hex).
std::string percentEncode(std::string_view text, std::string_view allowed = "-._~");

}  // namespace lumora
