/*
 * Formats a double in two steps. std::to_chars first gives the shortest scientific text, which is
 * split into bare mantissa digits and an integer exponent. The digits are then laid out again in
 * exponent or plain notation, depending on the exponent and the size of the value.
 */
#include "state/DoubleDescription.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

std::string doubleDescription(double value) {
  if (isNotANumber(value)) return "nan";
  if (isInfinite(value)) return value < 0 ? "-inf" : "inf";
  const bool negative = std::signbit(value);
  std::string sign = negative ? "-" : "";
  // signbit keeps a negative zero's sign, so -0.0 gives "-0.0".
  if (value == 0.0) return sign + "0.0";

  // Shortest round-trip digits and their exponent: d.ddd e±x.
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t ePos = text.find('e');
  std::string digits;
  for (char c : text.substr(0, ePos)) {
    if (c != '.') digits += c;
  }
  int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());

  // 0.00001 has exponent -5 and takes this branch, which prints "1e-05".
  if (exponent < -4 || std::fabs(value) > 0x1.0p54) {
    std::string out = sign + digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    std::string exponentDigits = std::to_string(std::abs(exponent));
    // Exponents are padded to two digits, so 2.5e20 prints as "2.5e+20".
    if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
    return out + "e" + (exponent < 0 ? "-" : "+") + exponentDigits;
  }
  std::string out;
  if (exponent < 0) {
    // For 0.125 the digits are 125 and the exponent is -1, so no zeros go in; 0.00125 (exponent
    // -3) gets two.
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
      // For 130 the digits are 13 and the exponent is 2, giving three whole digits: one 0 is
      // padded and ".0" added, making "130.0".
      out = digits + std::string(wholeDigits - digits.size(), '0') + ".0";
    } else {
      // For 12.5 the digits 125 are split after two whole digits.
      out = digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
    }
  }
  return sign + out;
}

}  // namespace lumora
