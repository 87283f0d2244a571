/*
 * Reads typed text as a number through the locale parser; the money form also refuses any result
 * that carries a minus sign.
 */
#include "state/TypedNumber.hpp"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Formatting.hpp"

namespace lumora {

std::optional<double> typedAmount(std::string_view text) {
  const bool blank = std::all_of(text.begin(), text.end(),
                                 [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  // An empty string also passes all_of, so it reads as 0 too.
  if (blank) return 0.0;
  return parseLocalizedNumber(text);
}

std::optional<double> typedMoney(std::string_view text) {
  const std::optional<double> amount = typedAmount(text);
  // signbit also catches -0.0, which a plain < 0 test would let through.
  if (!amount || std::signbit(*amount)) return std::nullopt;
  return amount;
}

}  // namespace lumora
