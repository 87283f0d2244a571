/*
 * Both functions build a fresh NumberFormatter on each call, set its fraction digits for the size
 * range the value falls in, and format either the whole value or the value divided by a unit. The
 * `scaled` helper does the division in double and appends the letter. The range checks run from
 * the smallest threshold up, so each branch only sees values at or above the ones before it.
 */
#include "ui/common/CompactText.hpp"

#include "platform/foundation/Formatting.hpp"

namespace lumora {

namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kTrillion = 1'000'000'000'000;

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
  // From 1,000 to 9,999 one fraction digit is always allowed, so 1,500 gives 1.5 with "K".
  if (amount < 10 * kThousand) {
    formatter.setMaximumFractionDigits(1);
    return scaled(formatter, amount, kThousand, "K");
  }
  // From 10,000 on a whole number of units shows no fraction digit.
  auto inUnits = [&](std::int64_t unit, const char* letter) {
    // The lambda captures the formatter by reference, so each call resets its fraction digits:
    // 25,000 divides evenly and gives "25K", while 25,500 keeps one digit and gives "25.5K".
    formatter.setMaximumFractionDigits(amount % unit == 0 ? 0 : 1);
    return scaled(formatter, amount, unit, letter);
  };
  if (amount < kMillion) return inUnits(kThousand, "K");
  if (amount < kBillion) return inUnits(kMillion, "M");
  return inUnits(kBillion, "B");
}

std::string compactCountText(std::int64_t count) {
  if (count < 0 || count >= kTrillion) return "";
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setUsesGroupingSeparator(true);
  formatter.setMaximumFractionDigits(0);
  if (count < 100 * kThousand) return formatter.format(count);
  if (count < kMillion) return scaled(formatter, count, kThousand, "K");
  // Thousands stay whole (150,000 gives "150K"); millions and billions allow two digits, so
  // 2,500,000 gives 2.5 with "M".
  formatter.setMaximumFractionDigits(2);
  if (count < kBillion) return scaled(formatter, count, kMillion, "M");
  return scaled(formatter, count, kBillion, "B");
}

}  // namespace lumora
