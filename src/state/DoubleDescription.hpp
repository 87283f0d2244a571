#pragma once

#include <string>

namespace lumora {

// A double in the platform's default text form, as the game's console lines print it:
// the shortest text that reads back as the same value, always with a fraction part in plain
// notation ("130.0", "5000000000.0", "0.125"), and in exponent notation below 0.0001 or above
// 2^54 ("1e-05", "2.5e+20"); "nan", "inf" and "-inf" for the rest.
std::string doubleDescription(double value);

}  // namespace lumora
