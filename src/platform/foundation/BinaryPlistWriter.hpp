#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/foundation/PlistValue.hpp"

namespace lumora {

// The binary property-list writer behind encodeBinaryPlist.
PlistData writeBinaryPlistValue(const PlistValue& value);

// One entry of a flat dictionary, read in place: `value` points at the kind's C++ type
// (std::int64_t, double, bool, std::string, std::vector of the first three kinds, PlistDate).
struct PlistField {
  enum class Kind : std::uint8_t { Integer, Real, Boolean, Text, IntegerList, RealList, TextList, Date };
  const char* key;
  Kind kind;
  const void* value;
};

// The dictionary of `fields` (sorted by key as std::string orders them, keys distinct), the
// same bytes as encodeBinaryPlist of the PlistDictionary holding them, without building it.
PlistData writeBinaryPlistDictionary(std::span<const PlistField> fields);

// Where a dictionary's value lies: its key (ASCII) and the key's length, the field's kind, and
// where the variable of that kind lies from the start of the record holding it.
struct PlistFieldSlot {
  const char* key;
  std::size_t keyLength;
  PlistField::Kind kind;
  std::size_t offset;
};

// The dictionary of a record's fields, read from their places in `record` (`fields` sorted by
// key as for writeBinaryPlistDictionary): the same bytes, with nothing allocated but them.
PlistData writeBinaryPlistRecord(std::span<const PlistFieldSlot> fields, const void* record);

// The array [i0, d0, i1, d1, ...] of each pair's integer and data, without building it.
PlistData writeBinaryPlistPairs(std::span<const std::pair<std::size_t, PlistData>> pairs);

}  // namespace lumora
