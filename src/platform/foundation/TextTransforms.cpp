/*
 * Changes the case of UTF-8 text, trims it and filters it, one code point at a time through ICU.
 * Each function first replaces ill-formed bytes and NULs with U+FFFD, converts to UTF-16, works
 * there and converts back. Word starts and trimming share one white-space test, which also counts
 * U+0085.
 */
#include "platform/foundation/TextTransforms.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/foundation/IcuText.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora {

namespace {

icu::UnicodeString toUnicode(std::string_view text) {
  const std::string clean = sanitizedUtf8(text);
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(clean.data(), static_cast<std::int32_t>(clean.size())));
}

bool isWhitespaceOrNewline(UChar32 c) {
  return u_isUWhiteSpace(c) || c == 0x85;
}

// Words are what lies between blanks, tabs and line breaks, as the platform counts them.
std::string titleCasedWordStarts(const icu::UnicodeString& value) {
  icu::UnicodeString out;
  bool atWordStart = true;
  for (std::int32_t i = 0; i < value.length(); i = value.moveIndex32(i, 1)) {
    const UChar32 c = value.char32At(i);
    // A character right after white space is title-cased, so a run of blanks passes through
    // unchanged and the first letter after it is raised.
    out.append(atWordStart ? u_totitle(c) : c);
    atWordStart = isWhitespaceOrNewline(c);
  }
  return toUtf8(out);
}

}  // namespace

std::string lowercasedText(std::string_view text) {
  icu::UnicodeString value = toUnicode(text);
  value.toLower(icu::Locale::getRoot());
  return toUtf8(value);
}

std::string uppercasedText(std::string_view text) {
  icu::UnicodeString value = toUnicode(text);
  value.toUpper(icu::Locale::getRoot());
  return toUtf8(value);
}

// Lowering first is what makes the rest of each word lower case: "mcDONALD x" becomes "Mcdonald
// X", where capitalizingWordStarts gives "McDONALD X".
std::string capitalizedText(std::string_view text) {
  icu::UnicodeString value = toUnicode(text);
  value.toLower(icu::Locale::getRoot());
  return titleCasedWordStarts(value);
}

std::string capitalizingWordStarts(std::string_view text) {
  return titleCasedWordStarts(toUnicode(text));
}

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
  const icu::UnicodeString value = toUnicode(text);
  std::int32_t start = 0;
  std::int32_t end = value.length();
  while (start < end && isWhitespaceOrNewline(value.char32At(start))) start = value.moveIndex32(start, 1);
  while (end > start) {
    // Stepping back one code point keeps a surrogate pair whole; an all-blank text ends with start
    // equal to end and yields an empty string.
    const std::int32_t previous = value.moveIndex32(end, -1);
    if (!isWhitespaceOrNewline(value.char32At(previous))) break;
    end = previous;
  }
  return toUtf8(value.tempSubStringBetween(start, end));
}

std::string lettersAndDigitsOnly(std::string_view text) {
  const icu::UnicodeString value = toUnicode(text);
  icu::UnicodeString out;
  for (std::int32_t i = 0; i < value.length(); i = value.moveIndex32(i, 1)) {
    const UChar32 c = value.char32At(i);
    if (u_isalnum(c) || u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) out.append(c);
  }
  return toUtf8(out);
}

}  // namespace lumora
