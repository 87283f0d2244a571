#include "state/TypedNumber.hpp"

#include <algorithm>

#include "platform/foundation/Formatting.hpp"

namespace lumora {

std::optional<double> typedAmount(std::string_view text) {
  const bool blank = std::all_of(text.begin(), text.end(),
                                 [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  if (blank) return 0.0;
  return parseLocalizedNumber(text);
}

}  // namespace lumora
