#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/foundation/BinaryPlistWriter.hpp"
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

// Reads a dictionary that holds exactly `fields`' keys (sorted as the writer sorts them) straight
// into their variables in `record`, without building its values. False, with the variables partly
// written, for anything else: the caller then reads it with readBinaryPlistValue, which says what
// is wrong.
bool readBinaryPlistFields(const std::uint8_t* bytes, std::size_t size,
                           std::span<const PlistFieldSlot> fields, void* record);

}  // namespace lumora
