#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumora {

using PlistData = std::vector<std::uint8_t>;

// A date as the property-list format keeps it: seconds since 2001-01-01 00:00:00 UTC.
struct PlistDate {
  double secondsSinceReferenceDate = 0.0;
  friend bool operator==(const PlistDate&, const PlistDate&) = default;
};

// Seconds from the Unix epoch to the property-list reference date.
inline constexpr double kReferenceDateOffset = 978'307'200.0;

// A reference to another object of a keyed archive. Only keyed archives hold these, and only
// their reader asks for them; a value read from the save never carries one.
struct PlistUid {
  std::uint64_t value = 0;
  friend bool operator==(const PlistUid&, const PlistUid&) = default;
};

class PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue>;

// One property-list value: integer, real, Boolean, text, data, date, array or dictionary.
// A default-constructed value is "null" and only stands for "nothing stored".
class PlistValue {
 public:
  using Storage = std::variant<std::monostate, std::int64_t, double, bool, std::string, PlistData, PlistDate,
                               PlistArray, PlistDictionary, PlistUid>;

  PlistValue() = default;
  PlistValue(std::int64_t v) : v_(v) {}
  PlistValue(int v) : v_(static_cast<std::int64_t>(v)) {}
  PlistValue(double v) : v_(v) {}
  PlistValue(bool v) : v_(v) {}
  PlistValue(std::string v) : v_(std::move(v)) {}
  PlistValue(const char* v) : v_(std::string(v)) {}
  PlistValue(PlistData v) : v_(std::move(v)) {}
  PlistValue(PlistDate v) : v_(v) {}
  PlistValue(PlistArray v) : v_(std::move(v)) {}
  PlistValue(PlistDictionary v) : v_(std::move(v)) {}
  PlistValue(PlistUid v) : v_(v) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
  bool isReal() const { return std::holds_alternative<double>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isData() const { return std::holds_alternative<PlistData>(v_); }
  bool isDate() const { return std::holds_alternative<PlistDate>(v_); }
  bool isArray() const { return std::holds_alternative<PlistArray>(v_); }
  bool isDictionary() const { return std::holds_alternative<PlistDictionary>(v_); }
  bool isUid() const { return std::holds_alternative<PlistUid>(v_); }

  // Typed access; nullptr when the value is of another kind.
  const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&v_); }
  const double* asReal() const { return std::get_if<double>(&v_); }
  const bool* asBool() const { return std::get_if<bool>(&v_); }
  const std::string* asString() const { return std::get_if<std::string>(&v_); }
  const PlistData* asData() const { return std::get_if<PlistData>(&v_); }
  const PlistDate* asDate() const { return std::get_if<PlistDate>(&v_); }
  const PlistArray* asArray() const { return std::get_if<PlistArray>(&v_); }
  const PlistDictionary* asDictionary() const { return std::get_if<PlistDictionary>(&v_); }
  const PlistUid* asUid() const { return std::get_if<PlistUid>(&v_); }
  PlistArray* asArray() { return std::get_if<PlistArray>(&v_); }
  PlistDictionary* asDictionary() { return std::get_if<PlistDictionary>(&v_); }

  const Storage& storage() const { return v_; }

  friend bool operator==(const PlistValue&, const PlistValue&) = default;

 private:
  Storage v_;
};

// The published binary property-list format ("bplist00"), as other readers and writers of
// the format know it. Decoding reports failure (nullopt) for anything malformed,
// truncated, cyclic, too deep or built to expand; it never crashes.
// Nulls have no encoded form: inside containers they are left out, and a null alone
// encodes to no bytes. Ill-formed UTF-8 in a text is written as U+FFFD (a lone UTF-16
// surrogate read back likewise). Reals stay reals, whole or not; dates keep their full
// double value.
PlistData encodeBinaryPlist(const PlistValue& value);
std::optional<PlistValue> decodeBinaryPlist(const PlistData& bytes);
std::optional<PlistValue> decodeBinaryPlist(const std::uint8_t* bytes, std::size_t size);

}  // namespace lumora
