#include "state/TypedNumber.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace lumora {

double leadingDecimalNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  std::string number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') number += '-';
    ++at;
  }
  const auto digits = [&] {
    std::size_t count = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      number += text[at++];
      ++count;
    }
    return count;
  };
  std::size_t mantissa = digits();
  if (at < text.size() && text[at] == '.') {
    number += '.';
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return 0.0;
  // An exponent counts only when digits follow it ("5e" is 5).
  if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t next = at + 1;
    if (text[next] == '+' || text[next] == '-') ++next;
    if (next < text.size() && std::isdigit(static_cast<unsigned char>(text[next]))) {
      number += 'e';
      number.append(text.substr(at + 1, next - at - 1));
      at = next;
      digits();
    }
  }
  if (number.back() == '.') number.pop_back();
  if (number == "-" || number.empty()) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out of range (1e999): not a price.
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

}  // namespace lumora
