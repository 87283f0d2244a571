#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/foundation/BinaryPlistReader.hpp"
#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "state/Record.hpp"

// The stored form of a record list: one binary property list whose root is an array with
// one dictionary per record, one entry per field under the field's name. Every field is
// required on reading; keys a record does not know are ignored.

namespace lumora {

namespace record_codec {
PlistValue toPlist(std::int64_t value);
PlistValue toPlist(double value);
PlistValue toPlist(bool value);
PlistValue toPlist(const std::string& value);
PlistValue toPlist(const std::vector<std::int64_t>& value);
PlistValue toPlist(const std::vector<double>& value);
PlistValue toPlist(const std::vector<std::string>& value);
PlistValue toPlist(const PlistDate& value);

// False when the value is not of the field's kind. An integer field takes an integer (or a
// real holding an exact 64-bit integer); a real field takes a real or an integer.
bool fromPlist(const PlistValue& value, std::int64_t& out);
bool fromPlist(const PlistValue& value, double& out);
bool fromPlist(const PlistValue& value, bool& out);
bool fromPlist(const PlistValue& value, std::string& out);
bool fromPlist(const PlistValue& value, std::vector<std::int64_t>& out);
bool fromPlist(const PlistValue& value, std::vector<double>& out);
bool fromPlist(const PlistValue& value, std::vector<std::string>& out);
bool fromPlist(const PlistValue& value, PlistDate& out);

constexpr PlistField::Kind fieldKind(const std::int64_t*) {
  return PlistField::Kind::Integer;
}
constexpr PlistField::Kind fieldKind(const double*) {
  return PlistField::Kind::Real;
}
constexpr PlistField::Kind fieldKind(const bool*) {
  return PlistField::Kind::Boolean;
}
constexpr PlistField::Kind fieldKind(const std::string*) {
  return PlistField::Kind::Text;
}
constexpr PlistField::Kind fieldKind(const std::vector<std::int64_t>*) {
  return PlistField::Kind::IntegerList;
}
constexpr PlistField::Kind fieldKind(const std::vector<double>*) {
  return PlistField::Kind::RealList;
}
constexpr PlistField::Kind fieldKind(const std::vector<std::string>*) {
  return PlistField::Kind::TextList;
}
constexpr PlistField::Kind fieldKind(const PlistDate*) {
  return PlistField::Kind::Date;
}

// A record type's fields, worked out once: each field's name, kind and place in the record, in
// declaration order and in the order a dictionary keeps their names (with each one's declaration
// index). Writing and reading a record both go by it.
template <class R>
struct FieldTable {
  std::array<PlistFieldSlot, R::fieldCount> declared;
  std::array<PlistFieldSlot, R::fieldCount> byName;
  std::array<std::size_t, R::fieldCount> order;
};

template <class R>
const FieldTable<R>& fieldTable() {
  static const FieldTable<R> table = [] {
    FieldTable<R> made{};
    static const R probe{};
    const auto* start = reinterpret_cast<const std::byte*>(&probe);
    std::size_t n = 0;
    R::visitFields([&](const char* name, auto member) {
      const auto* value = &(probe.*member);
      made.declared[n++] =
          PlistFieldSlot{name, std::strlen(name), fieldKind(value),
                         static_cast<std::size_t>(reinterpret_cast<const std::byte*>(value) - start)};
    });
    for (std::size_t i = 0; i < made.order.size(); ++i) made.order[i] = i;
    std::sort(made.order.begin(), made.order.end(), [&](std::size_t a, std::size_t b) {
      return std::strcmp(made.declared[a].key, made.declared[b].key) < 0;
    });
    for (std::size_t i = 0; i < made.order.size(); ++i) made.byName[i] = made.declared[made.order[i]];
    return made;
  }();
  return table;
}

// A record type's fields (declaration indices) in the order a dictionary keeps their names.
template <class R>
const std::array<std::size_t, R::fieldCount>& fieldsByName() {
  return fieldTable<R>().order;
}
}  // namespace record_codec

template <class R>
PlistDictionary encodeRecord(const R& record) {
  PlistDictionary dictionary;
  R::visitFields([&](const char* name, auto member) {
    dictionary.emplace_hint(dictionary.end(), name, record_codec::toPlist(record.*member));
  });
  return dictionary;
}

namespace record_codec {
// Brings the field `slot` places of `stored` up to `current`'s; true when it differed. A weekly
// step that names the fields it changed has only those compared, straight at their places.
template <class T>
bool takeValue(std::byte* stored, const std::byte* current) {
  T& to = *reinterpret_cast<T*>(stored);
  const T& from = *reinterpret_cast<const T*>(current);
  if (to == from) return false;
  to = from;
  return true;
}
inline bool takeField(const PlistFieldSlot& slot, std::byte* stored, const std::byte* current) {
  stored += slot.offset;
  current += slot.offset;
  using Kind = PlistField::Kind;
  switch (slot.kind) {
    case Kind::Integer:
      return takeValue<std::int64_t>(stored, current);
    case Kind::Real:
      return takeValue<double>(stored, current);
    case Kind::Boolean:
      return takeValue<bool>(stored, current);
    case Kind::Text:
      return takeValue<std::string>(stored, current);
    case Kind::IntegerList:
      return takeValue<std::vector<std::int64_t>>(stored, current);
    case Kind::RealList:
      return takeValue<std::vector<double>>(stored, current);
    case Kind::TextList:
      return takeValue<std::vector<std::string>>(stored, current);
    case Kind::Date:
      return takeValue<PlistDate>(stored, current);
  }
  return false;
}
// The same, a number, a Boolean or a date compared in place without a call: a week's hundreds of
// changed figures.
[[gnu::always_inline]] inline bool takeScalar(const PlistFieldSlot& slot, std::byte* stored,
                                              const std::byte* current) {
  using Kind = PlistField::Kind;
  switch (slot.kind) {
    case Kind::Integer:
      return takeValue<std::int64_t>(stored + slot.offset, current + slot.offset);
    case Kind::Real:
      return takeValue<double>(stored + slot.offset, current + slot.offset);
    case Kind::Boolean:
      return takeValue<bool>(stored + slot.offset, current + slot.offset);
    case Kind::Date:
      return takeValue<PlistDate>(stored + slot.offset, current + slot.offset);
    default:
      return takeField(slot, stored, current);
  }
}
}  // namespace record_codec

// A record's stored bytes: the binary property list of encodeRecord(record), written
// straight from the record's fields.
template <class R>
PlistData encodeRecordBytes(const R& record) {
  return writeBinaryPlistRecord(record_codec::fieldTable<R>().byName, &record);
}

// Fills `out` from a record's dictionary; on failure says why in `error`.
template <class R>
bool decodeRecord(const PlistDictionary& dictionary, R& out, std::string& error) {
  bool ok = true;
  R::visitFields([&](const char* name, auto member) {
    if (!ok) return;
    auto found = dictionary.find(name);
    if (found == dictionary.end()) {
      error = std::string("a record lacks \"") + name + "\"";
      ok = false;
    } else if (!record_codec::fromPlist(found->second, out.*member)) {
      error = std::string("\"") + name + "\" holds a value of the wrong kind";
      ok = false;
    }
  });
  return ok;
}

// Reads a record's stored bytes straight into its fields when they hold its fields and nothing
// else, as the game writes them; false otherwise (`out` then partly written), for
// decodeBinaryPlist and decodeRecord to read them and say what is wrong.
template <class R>
bool readRecordBytes(std::span<const std::uint8_t> bytes, R& out) {
  return readBinaryPlistFields(bytes.data(), bytes.size(), record_codec::fieldTable<R>().byName, &out);
}
template <class R>
bool readRecordBytes(const PlistData& bytes, R& out) {
  return readRecordBytes(std::span<const std::uint8_t>(bytes), out);
}

template <class R>
PlistValue encodeRecordListValue(const std::vector<R>& list) {
  PlistArray array;
  array.reserve(list.size());
  for (const R& record : list) array.emplace_back(encodeRecord(record));
  return PlistValue(std::move(array));
}

// The whole list as binary property-list bytes.
template <class R>
PlistData encodeRecordList(const std::vector<R>& list) {
  return encodeBinaryPlist(encodeRecordListValue(list));
}

// The list from its stored bytes; nullopt (and the reason in `error`) when the bytes are not a
// property list, the root is not an array of dictionaries, or any record lacks a field or holds
// a value of the wrong kind. One bad record fails the whole list.
template <class R>
std::optional<std::vector<R>> decodeRecordList(const PlistData& bytes, std::string* error = nullptr) {
  std::string why;
  auto fail = [&](std::string reason) -> std::optional<std::vector<R>> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  std::optional<PlistValue> root = decodeBinaryPlist(bytes);
  if (!root) return fail("not a binary property list");
  const PlistArray* array = root->asArray();
  if (!array) return fail("the root is not an array");
  std::vector<R> list;
  list.reserve(array->size());
  for (const PlistValue& element : *array) {
    const PlistDictionary* dictionary = element.asDictionary();
    if (!dictionary) return fail("an entry is not a dictionary");
    R record{};
    if (!decodeRecord(*dictionary, record, why)) return fail(std::move(why));
    list.push_back(std::move(record));
  }
  return list;
}

}  // namespace lumora
