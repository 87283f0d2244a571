#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// The upper-case English ordinal suffix of n: "ST", "ND", "RD" or "TH" ("TH" for 11, 12, 13
// and any number ending in them). Callers that want lower case lower it themselves.
std::string ordinalSuffix(std::int64_t n);

}  // namespace lumora
