#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace lumora {

// Reading the binary property-list format ("bplist00"). Nothing in the input is
// trusted: offsets, lengths and references are checked, cycles and excessive depth are
// refused, and so is a blob whose shared objects would expand far beyond its size.

struct BinaryPlistLimits {
  std::size_t maxBytes = std::size_t{1} << 30;
  int maxDepth = 256;
  bool allowUid = false;  // only keyed archives hold UID references
};

// The reader behind decodeBinaryPlist.
std::optional<PlistValue> readBinaryPlistValue(const std::uint8_t* bytes, std::size_t size,
                                               const BinaryPlistLimits& limits = {});

}  // namespace lumora
