#pragma once

#include <string>
#include <string_view>

namespace lumora {

// True when `text` is well-formed UTF-8 without NUL characters (no overlong forms,
// no surrogates, nothing above U+10FFFF).
bool isCleanUtf8(std::string_view text);

// `text` with every ill-formed sequence and every NUL replaced by U+FFFD, so it can go
// where C strings of UTF-8 are expected.
std::string sanitizedUtf8(std::string_view text);

}  // namespace lumora
