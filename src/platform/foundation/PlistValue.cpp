/*
 * Public encode and decode entry points that forward to the binary property list writer and
 * reader; the data overload delegates to the pointer overload, which uses the reader's default
 * limits.
 */
#include "platform/foundation/PlistValue.hpp"

#include "platform/foundation/BinaryPlistReader.hpp"
#include "platform/foundation/BinaryPlistWriter.hpp"

namespace lumora {

PlistData encodeBinaryPlist(const PlistValue& value) { return writeBinaryPlistValue(value); }

std::optional<PlistValue> decodeBinaryPlist(const std::uint8_t* bytes, std::size_t size) {
  return readBinaryPlistValue(bytes, size);
}

std::optional<PlistValue> decodeBinaryPlist(const PlistData& bytes) {
  return decodeBinaryPlist(bytes.data(), bytes.size());
}

}  // namespace lumora
