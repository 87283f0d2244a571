#pragma once

#include <string>
#include <string_view>

// The platform's everyday text changes, Unicode-aware (any script, emoji kept as they are).

namespace lumora {

// Lower and upper case, by the root locale's rules.
std::string lowercasedText(std::string_view text);
std::string uppercasedText(std::string_view text);

// Every word (a run between blanks, tabs and line breaks) starts with its upper-case letter
// and goes on in lower case; the blanks themselves stay as typed.
std::string capitalizedText(std::string_view text);

// Each word's first letter in upper case and the rest as typed, as the keyboard's word shift
// types it.
std::string capitalizingWordStarts(std::string_view text);

// Without the white space and line breaks at both ends; inner ones stay.
std::string trimmingWhitespaceAndNewlines(std::string_view text);

// Only the letters and digits of `text` (of any script), in order.
std::string lettersAndDigitsOnly(std::string_view text);

}  // namespace lumora
