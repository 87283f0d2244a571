#pragma once

#include <string_view>

namespace lumora {

// A typed amount as its leading decimal number: spaces, a sign, digits with a point, an exponent
// only when digits follow it; the rest is ignored ("12abc" is 12, "1,200" is 1, "7." is 7). No
// number, or one that is not finite ("nan", "inf", "1e999"), reads 0.
double leadingDecimalNumber(std::string_view text);

}  // namespace lumora
