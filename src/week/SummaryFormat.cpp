/*
 * Formats the summary's money and counts as locale text through NumberFormatter and trims white
 * space from text. Each call builds a fresh formatter and keeps no state between calls.
 */
#include "week/SummaryFormat.hpp"

#include <cmath>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

namespace lumora {

std::string moneyText(double amount) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  // Minimum and maximum both at 0, so the currency text never shows a fraction, whatever the
  // locale's default.
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(amount);
}

std::string decimalText(std::int64_t value) {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(value);
}

std::optional<std::string> compactMoneyText(double amount) {
  // When wholePartInRange gives no whole part, no compact text is formed.
  const std::optional<std::int64_t> whole = wholePartInRange(amount);
  if (!whole) return std::nullopt;
  return compactCurrencyText(*whole);
}

std::string trimmedText(const std::string& text) {
  const char* blanks = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  // The length runs from the first to the last non-blank character inclusive: "  ab " gives first
  // 2, last 3, length 2, so "ab".
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace lumora
