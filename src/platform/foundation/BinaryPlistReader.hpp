#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <plist/plist.h>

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

// libplist trusts the offsets and references it reads, so whatever we hand it passes
// checkBinaryPlist first (which also refuses what libplist asserts on).
bool checkBinaryPlist(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits);

struct PlistNodeDeleter {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistNode = std::unique_ptr<void, PlistNodeDeleter>;

// Checks, then parses with libplist; null on any failure.
PlistNode parseBinaryPlist(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits);

// The binary form of a libplist tree.
std::vector<std::uint8_t> writeBinaryPlist(plist_t root);

}  // namespace lumora
