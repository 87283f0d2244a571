#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

// Reads the code point at text[i] into `cp` and returns the bytes it takes. An
// ill-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short) takes one byte
// and reads as U+FFFD.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp);
void appendUtf8(std::string& out, char32_t cp);

// `text` with every ill-formed sequence and every NUL replaced by U+FFFD, so it can go
// where C strings of UTF-8 are expected.
std::string sanitizedUtf8(std::string_view text);

}  // namespace lumora
