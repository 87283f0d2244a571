/*
 * Formats money, counts, fixed-point figures and ordinal suffixes as display text. The compact
 * forms compare the amount against powers of a thousand, divide by the matching unit and append a
 * letter. A locale-aware NumberFormatter adds grouping, the currency sign and rounding;
 * fixedPointText uses std::to_chars, so its output ignores the locale.
 */
#include "text/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/foundation/Formatting.hpp"

namespace lumora {

namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kTrillion = 1'000'000'000'000;

// Divides in double so the fraction is kept for the formatter to round: 1,500 over 1,000 gives
// 1.5.
std::string scaled(NumberFormatter& formatter, std::int64_t value, std::int64_t unit, const char* letter) {
  return formatter.format(static_cast<double>(value) / static_cast<double>(unit)) + letter;
}

}  // namespace

std::string compactCurrencyText(std::int64_t amount) {
  if (amount < 0 || amount >= kTrillion) return "";
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  if (amount < kThousand) return formatter.format(amount);
  if (amount < 10 * kThousand) {
    formatter.setMaximumFractionDigits(1);
    return scaled(formatter, amount, kThousand, "K");
  }
  // From 10,000 on a whole number of units shows no fraction digit.
  auto inUnits = [&](std::int64_t unit, const char* letter) {
    // 25,000 in thousands is whole and reads "$25K"; 25,500 keeps one digit and reads "$25.5K".
    formatter.setMaximumFractionDigits(amount % unit == 0 ? 0 : 1);
    return scaled(formatter, amount, unit, letter);
  };
  if (amount < kMillion) return inUnits(kThousand, "K");
  if (amount < kBillion) return inUnits(kMillion, "M");
  return inUnits(kBillion, "B");
}

std::string fullCurrencyText(std::int64_t amount) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(amount);
}

std::string wholeCompactCurrencyText(std::int64_t amount) {
  constexpr std::int64_t kQuadrillion = 1'000 * kTrillion;
  if (amount < 0 || amount >= kQuadrillion) return "";
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  if (amount < kThousand) return formatter.format(amount);
  for (const auto& [unit, letter] : {std::pair{kThousand, "K"}, std::pair{kMillion, "M"},
                                     std::pair{kBillion, "B"}, std::pair{kTrillion, "T"}}) {
    // Integer division drops the remainder: 1,500,000 fails the thousands test but is under
    // 1,000,000,000, so it reads 1 with "M".
    if (amount < unit * 1'000) return formatter.format(amount / unit) + letter;
  }
  return "";
}

std::string compactCountText(std::int64_t count) {
  if (count < 0 || count >= kTrillion) return "";
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setUsesGroupingSeparator(true);
  formatter.setMaximumFractionDigits(0);
  // Below 100,000 the count shows in full with grouping; from there up to a million it is whole
  // thousands, so 250,400 reads "250K".
  if (count < 100 * kThousand) return formatter.format(count);
  if (count < kMillion) return scaled(formatter, count, kThousand, "K");
  // Allows two digits from a million on: 2,500,000 reads "2.5M".
  formatter.setMaximumFractionDigits(2);
  if (count < kBillion) return scaled(formatter, count, kMillion, "M");
  return scaled(formatter, count, kBillion, "B");
}

std::string truncatedCurrencyText(double amount) {
  if (!isFinite(amount) || amount >= 1'000'000'000'000.0) return {};
  const std::int64_t n = toInt64Saturating(amount);
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  // Checked after the conversion, because a negative double below the cap passes the first test.
  if (n < 0) return {};
  if (n <= 999) return formatter.format(n);
  // Integer division truncates: 1,999 gives 1 and reads "$1K".
  if (n <= 999'999) return formatter.format(n / 1'000) + "K";
  if (n <= 999'999'999) return formatter.format(n / 1'000'000) + "M";
  return formatter.format(n / 1'000'000'000) + "B";
}

std::string fixedPointText(double value, int decimals) {
  if (!isFinite(value)) return {};
  // The largest double has 309 whole digits; the fraction digits come on top.
  std::array<char, 400> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  // If the value plus its decimals does not fit the buffer, to_chars fails and the text is empty.
  if (error != std::errc()) return {};
  return std::string(buffer.data(), end);
}

std::string ordinalSuffix(std::int64_t n) {
  // The remainders of a negative number are negative; their digits read the same.
  const std::int64_t lastTwo = n % 100 < 0 ? -(n % 100) : n % 100;
  // -21 leaves -21, taken as 21, so it reads "ST"; 112 leaves 12 and reads "TH" even though it
  // ends in 2.
  if (lastTwo >= 11 && lastTwo <= 13) return "TH";
  switch (lastTwo % 10) {
    case 1:
      return "ST";
    case 2:
      return "ND";
    case 3:
      return "RD";
    default:
      return "TH";
  }
}

}  // namespace lumora
