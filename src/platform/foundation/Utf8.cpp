/*
 * Reads, writes and repairs UTF-8. decodeUtf8 checks each sequence against the well-formed byte
 * ranges, and appendUtf8 encodes one code point. sanitizedUtf8 uses the decoder to copy good
 * sequences as they are, while each bad byte becomes one U+FFFD.
 */
#include "platform/foundation/Utf8.hpp"

namespace lumora {

std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  // i must be below s.size(); the byte there is read without a check.
  const unsigned char c = at(i);
  cp = 0xFFFD;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
  } else {
    // A C0 or C1 lead, a lone continuation byte, or F5 and up.
    return 1;
  }
  if (s.size() - i < n || at(i + 1) < lo || at(i + 1) > hi) return 1;
  // The lead byte keeps 7 - n bits: for E2 82 AC, v goes 0x2, then 0x82, then 0x20AC.
  char32_t v = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if (k > 1 && (at(i + k) < 0x80 || at(i + k) > 0xBF)) return 1;
    v = (v << 6) | (at(i + k) & 0x3F);
  }
  cp = v;
  return n;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string sanitizedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t n = decodeUtf8(text, i, cp);
    // A real U+FFFD in the text takes this branch too, which writes the same three bytes.
    if (cp == 0 || cp == 0xFFFD) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace lumora
