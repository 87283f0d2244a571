#pragma once

#include <unicode/unistr.h>

#include <string>

namespace lumora {

// ICU's text as UTF-8.
inline std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace lumora
