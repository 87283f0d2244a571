/*
 * Converts record field values to and from PlistValue. The toPlist overloads wrap each scalar as a
 * PlistValue, and each vector as a PlistArray of such values. The fromPlist overloads write `out`
 * and return true only when the value is of a kind the field accepts; otherwise they return false
 * and leave `out` untouched. The list overloads delegate each element to the matching scalar
 * fromPlist.
 */
#include "state/RecordCodec.hpp"

#include <cmath>

#include "platform/foundation/Numbers.hpp"

namespace lumora::record_codec {

PlistValue toPlist(std::int64_t value) {
  return PlistValue(value);
}
PlistValue toPlist(double value) {
  return PlistValue(value);
}
PlistValue toPlist(bool value) {
  return PlistValue(value);
}
PlistValue toPlist(const std::string& value) {
  return PlistValue(value);
}
PlistValue toPlist(const PlistDate& value) {
  return PlistValue(value);
}

template <class T>
static PlistValue arrayOf(const std::vector<T>& values) {
  PlistArray array;
  array.reserve(values.size());
  // Each element goes straight to the PlistValue constructor that the matching scalar toPlist
  // uses, so an element converts the same way a lone value of its type would.
  for (const T& v : values) array.emplace_back(v);
  return PlistValue(std::move(array));
}

PlistValue toPlist(const std::vector<std::int64_t>& value) {
  return arrayOf(value);
}
PlistValue toPlist(const std::vector<double>& value) {
  return arrayOf(value);
}
PlistValue toPlist(const std::vector<std::string>& value) {
  return arrayOf(value);
}

bool fromPlist(const PlistValue& value, std::int64_t& out) {
  if (const auto* i = value.asInteger()) {
    out = *i;
    return true;
  }
  if (const auto* r = value.asReal()) {
    // A whole real within range reads as that integer; anything else is the wrong kind.
    if (const std::optional<std::int64_t> whole = exactInteger(*r)) {
      out = *whole;
      return true;
    }
  }
  return false;
}

bool fromPlist(const PlistValue& value, double& out) {
  if (const auto* r = value.asReal()) {
    out = *r;
    return true;
  }
  if (const auto* i = value.asInteger()) {
    // Integers beyond 2^53 in magnitude round to the nearest double here.
    out = static_cast<double>(*i);
    return true;
  }
  return false;
}

bool fromPlist(const PlistValue& value, bool& out) {
  if (const auto* b = value.asBool()) {
    out = *b;
    return true;
  }
  return false;
}

bool fromPlist(const PlistValue& value, std::string& out) {
  if (const auto* s = value.asString()) {
    out = *s;
    return true;
  }
  return false;
}

bool fromPlist(const PlistValue& value, PlistDate& out) {
  if (const auto* d = value.asDate()) {
    out = *d;
    return true;
  }
  return false;
}

template <class T>
static bool listFrom(const PlistValue& value, std::vector<T>& out) {
  const PlistArray* array = value.asArray();
  if (!array) return false;
  // The values are decoded into a temporary list, so `out` changes only once every element has
  // decoded; reading [1, "x"] returns false and leaves `out` as it was.
  std::vector<T> list(array->size());
  for (std::size_t i = 0; i < array->size(); ++i) {
    // Each element goes through the scalar overload, so an integer list accepts whole reals: [3.0,
    // 4] reads as {3, 4}.
    if (!fromPlist((*array)[i], list[i])) return false;
  }
  out = std::move(list);
  return true;
}

bool fromPlist(const PlistValue& value, std::vector<std::int64_t>& out) {
  return listFrom(value, out);
}
bool fromPlist(const PlistValue& value, std::vector<double>& out) {
  return listFrom(value, out);
}
bool fromPlist(const PlistValue& value, std::vector<std::string>& out) {
  return listFrom(value, out);
}

}  // namespace lumora::record_codec
