#pragma once

#include "platform/foundation/PlistValue.hpp"

namespace lumora {

// The binary property-list writer behind encodeBinaryPlist.
PlistData writeBinaryPlistValue(const PlistValue& value);

}  // namespace lumora
