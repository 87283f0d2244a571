#pragma once

#include <cmath>
#include <string>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

// The money texts the money screens' figures share.

namespace lumora {

// Currency of the current locale with at most `fractionDigits` fraction digits.
inline NumberFormatter moneyFormatter(int fractionDigits) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(fractionDigits);
  return formatter;
}

// An amount of the save as short currency text, made whole toward zero; empty unless finite,
// so a damaged figure never reads as $0.
inline std::string wholeCompactMoneyText(double amount) {
  return isFinite(amount) ? compactCurrencyText(toInt64Saturating(amount)) : std::string();
}

// An amount as full currency text with no fraction digits; empty for an amount that is not
// finite or beyond any whole sum (a damaged save), never "NaN".
inline std::string fullMoneyText(double amount) {
  return isFinite(amount) && std::abs(amount) < 1e18 ? moneyFormatter(0).format(amount) : std::string();
}

}  // namespace lumora
