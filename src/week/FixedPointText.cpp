#include "week/FixedPointText.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace lumora {

std::string fixedPointText(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  // The largest double has 309 whole digits; the fraction digits come on top.
  std::array<char, 400> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  return std::string(buffer.data(), end);
}

}  // namespace lumora
