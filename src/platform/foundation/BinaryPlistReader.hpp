#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <plist/plist.h>

namespace lumora {

// libplist trusts the offsets and references inside a binary property list. Everything
// we hand it goes through checkBinaryPlist first, so only well-formed input reaches it.

struct PlistNodeDeleter {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistNode = std::unique_ptr<void, PlistNodeDeleter>;

struct BinaryPlistLimits {
  std::size_t maxBytes = std::size_t{1} << 30;
  int maxDepth = 256;
  bool allowUid = false;  // only keyed archives hold UID references
};

// True when `bytes` is a well-formed "bplist00" whose object graph, as reached from the
// top object, is acyclic, within the depth limit, and expands to a tree of bounded size
// (shared references are counted once per use, so a "billion laughs" blob is refused).
bool checkBinaryPlist(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits);

// Checks, then parses with libplist; null on any failure.
PlistNode parseBinaryPlist(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits);

// The binary form of a libplist tree.
std::vector<std::uint8_t> writeBinaryPlist(plist_t root);

// A libplist date node holding exactly `secondsSinceReferenceDate` (the public setter
// keeps only whole microseconds within 32-bit seconds), and the exact value of one.
plist_t newExactDateNode(double secondsSinceReferenceDate);
double exactDateValue(plist_t dateNode);

}  // namespace lumora
