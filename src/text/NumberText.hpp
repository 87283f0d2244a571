#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/Numbers.hpp"

// The game's shared number texts. They follow the one guard of platform/foundation/Numbers.hpp:
// callers turn a figure into whole units with toInt64Saturating, and a text of a figure that is
// not finite is empty rather than "nan".

namespace lumora {

// Money as short currency text of the current locale: whole below 1,000 ("$999"), then
// thousands, millions or billions with at most one fraction digit and "K", "M" or "B"
// ("$1.5K", "$25K", "$3.4M"); rounding half to even. Empty for negative amounts and from
// 1,000,000,000,000 on. Callers turn cash into whole units with toInt64Saturating first.
std::string compactCurrencyText(std::int64_t amount);

// Money as the whole amount in the current locale's currency, grouped ("$7,355,186", "-$5").
std::string fullCurrencyText(std::int64_t amount);

// Money as whole units of the current locale's currency: the full amount below 1,000, then the
// whole number of thousands, millions, billions or trillions with "K", "M", "B" or "T", the
// remainder dropped (1,500,000 reads "$1M"). Empty for negative amounts and from
// 1,000,000,000,000,000 on.
std::string wholeCompactCurrencyText(std::int64_t amount);

// A count as short decimal text: grouped and whole up to 99,999, then whole thousands with "K"
// ("250K"), and millions or billions with at most two fraction digits ("2.5M"). Empty for
// negative counts and from 1,000,000,000,000 on.
std::string compactCountText(std::int64_t count);

// Money in the box-office post: the currency text of the whole amount below 1,000, then
// the whole number of thousands, millions or billions with "K", "M" or "B" ($1K for
// 1,999). Empty for negative amounts, for 1,000,000,000,000 and more, and for a figure
// that is not a number.
std::string truncatedCurrencyText(double amount);

// `value` with exactly `decimals` fraction digits and a point, whatever the locale
// ("2.50", "37.5", "84"); rounded like printf's %f. Empty for a value that is not finite,
// so a damaged figure never shows as "nan".
std::string fixedPointText(double value, int decimals);

// The upper-case English ordinal suffix of n: "ST", "ND", "RD" or "TH" ("TH" for 11, 12, 13
// and any number ending in them). Callers that want lower case lower it themselves.
std::string ordinalSuffix(std::int64_t n);

}  // namespace lumora
