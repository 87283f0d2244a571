#pragma once

#include <optional>
#include <string_view>

namespace lumora {

// A typed amount: the whole entry read as one number in the player's locale ("1,500.25" in
// en_US), or nothing. An empty field (only spaces) is 0; "12abc", "1,5" in en_US, "nan" and
// "1e999" are no amount at all, so a field that refuses them keeps no part of them.
std::optional<double> typedAmount(std::string_view text);

// A typed sum of money: a typed amount of 0 or more. A minus sign (even "-0") is no sum at all.
std::optional<double> typedMoney(std::string_view text);

}  // namespace lumora
