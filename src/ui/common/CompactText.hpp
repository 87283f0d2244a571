#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// Money as short currency text of the current locale: whole below 1,000 ("$999"), then
// thousands, millions or billions with at most one fraction digit and "K", "M" or "B"
// ("$1.5K", "$25K", "$3.4M"); rounding half to even. Empty for negative amounts and from
// 1,000,000,000,000 on. Callers turn cash into whole units with toInt64Saturating first.
std::string compactCurrencyText(std::int64_t amount);

// A count as short decimal text: grouped and whole up to 99,999, then whole thousands with "K"
// ("250K"), and millions or billions with at most two fraction digits ("2.5M"). Empty for
// negative counts and from 1,000,000,000,000 on.
std::string compactCountText(std::int64_t count);

}  // namespace lumora
