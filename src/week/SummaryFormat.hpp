#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

// Money in full currency text of the current locale with no fraction digits ("$10,200").
std::string moneyText(double amount);

// A count in grouped decimal text of the current locale ("1,250").
std::string decimalText(std::int64_t value);

// compactCurrencyText of the truncated amount; nullopt when the amount has no whole value.
std::optional<std::string> compactMoneyText(double amount);

// The text without leading and trailing white space and line breaks.
std::string trimmedText(const std::string& text);

}  // namespace lumora
