/*
 * Shortens box-office money to whole thousands, millions or billions with a suffix. Integer
 * division drops the remaining digits instead of rounding them.
 */
#include "week/TruncatedCurrencyText.hpp"

#include <cmath>
#include <cstdint>

#include "platform/foundation/Formatting.hpp"
#include "week/SafeNumbers.hpp"

namespace lumora {

std::string truncatedCurrencyText(double amount) {
  if (!std::isfinite(amount) || amount >= 1'000'000'000'000.0) return {};
  const std::int64_t n = wholeNumber(amount);
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  // The sign test comes after wholeNumber, so -0.5 truncates to 0 and shows as a zero amount
  // instead of empty.
  if (n < 0) return {};
  if (n <= 999) return formatter.format(n);
  // 999,999 gives 999 and "$999K"; the next step up starts at 1,000,000.
  if (n <= 999'999) return formatter.format(n / 1'000) + "K";
  if (n <= 999'999'999) return formatter.format(n / 1'000'000) + "M";
  return formatter.format(n / 1'000'000'000) + "B";
}

}  // namespace lumora
