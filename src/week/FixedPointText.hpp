#pragma once

#include <string>

namespace lumora {

// `value` with exactly `decimals` fraction digits and a point, whatever the locale
// ("2.50", "37.5", "84"); rounded like printf's %f. Empty for a value that is not finite,
// so a damaged figure never shows as "nan".
std::string fixedPointText(double value, int decimals);

}  // namespace lumora
