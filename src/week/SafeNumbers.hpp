#pragma once

#include <cstdint>

namespace lumora {

// A damaged save or a runaway product can hand the week a figure that is not a number.
// The week goes on with 0 for such a figure rather than crashing or storing NaN.

// The whole part of `value`, toward zero; 0 when it is not finite, the nearest bound
// beyond the 64-bit range.
std::int64_t wholeNumber(double value);

// `value` itself when finite, else 0.
double finiteOrZero(double value);

}  // namespace lumora
