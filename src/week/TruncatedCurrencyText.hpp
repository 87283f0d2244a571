#pragma once

#include <string>

namespace lumora {

// Money in the box-office post: the currency text of the whole amount below 1,000, then
// the whole number of thousands, millions or billions with "K", "M" or "B" ($1K for
// 1,999). Empty for negative amounts, for 1,000,000,000,000 and more, and for a figure
// that is not a number.
std::string truncatedCurrencyText(double amount);

}  // namespace lumora
