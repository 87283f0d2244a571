/*
 * Builds the text the agent and manager comparison screens show: a verdict on one term of an offer
 * against the signed representative's, and money and cuts rounded to whole units.
 */
#include "career/representation/Representation.hpp"

#include <cmath>
#include <cstdio>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

TermComparison compareTerm(const std::string& title, double signedValue, double offerValue,
                           const std::string& amount, bool lowerIsBetter) {
  TermComparison comparison{title, "", BetterSide::Neither};
  // Worked case: a signed cut of 0.10 against an offer of 0.15 gives d = -0.05, so the delta reads
  // " +5% ↑" and, with lowerIsBetter, Signed is better; equal values keep the empty delta and
  // Neither.
  const double d = signedValue - offerValue;
  if (d > 0.0) {
    comparison.delta = " -" + amount + " \u2193";
    comparison.better = lowerIsBetter ? BetterSide::Offer : BetterSide::Signed;
  } else if (d < 0.0) {
    comparison.delta = " +" + amount + " \u2191";
    comparison.better = lowerIsBetter ? BetterSide::Signed : BetterSide::Offer;
  }
  return comparison;
}

std::string wholeCurrencyText(double amount) {
  if (!isFinite(amount)) return {};
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(amount);
}

std::string wholePercentText(double fraction) {
  if (!isFinite(fraction)) return {};
  char buffer[64];
  // A fraction of 0.35 prints "35%".
  std::snprintf(buffer, sizeof buffer, "%.0f%%", fraction * 100.0);
  return buffer;
}

}  // namespace lumora
