/*
 * Formats a record as `TypeName(field: value, ...)`, with the fields in visitFields order, and a
 * list of records as those texts inside brackets. The valueText overload chosen by each field's
 * type formats that field's value, and vectors format element by element with the same overloads.
 */
#pragma once

#include <string>
#include <vector>

#include "state/DoubleDescription.hpp"
#include "state/Record.hpp"

// A record or a list of records as the game's console lines print them:
//   [Transportation(title: "Scooter", id: 7001, pricePaid: 500.0, ...)]

namespace lumora {

namespace record_description {

inline std::string valueText(std::int64_t value) {
  return std::to_string(value);
}
inline std::string valueText(double value) {
  return doubleDescription(value);
}
inline std::string valueText(bool value) {
  return value ? "true" : "false";
}
inline std::string valueText(const std::string& value) {
  return "\"" + value + "\"";
}
inline std::string valueText(const PlistDate& value) {
  // A date prints as its seconds since the reference date, formatted like any double.
  return doubleDescription(value.secondsSinceReferenceDate);
}
template <class T>
std::string valueText(const std::vector<T>& values) {
  std::string text = "[";
  // Every element but the first is preceded by ", ": {1, 2} gives "[1, 2]", and an empty vector
  // gives "[]".
  for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : ", ") + valueText(values[i]);
  return text + "]";
}

}  // namespace record_description

template <class R>
std::string recordDescription(const R& record) {
  std::string text = std::string(R::typeName) + "(";
  bool first = true;
  R::visitFields([&](const char* name, auto member) {
    // The `first` flag keeps ", " from coming before the first field.
    text += (first ? "" : ", ") + std::string(name) + ": " + record_description::valueText(record.*member);
    first = false;
  });
  return text + ")";
}

template <class R>
std::string recordListDescription(const std::vector<R>& records) {
  std::string text = "[";
  for (std::size_t i = 0; i < records.size(); ++i)
    text += (i == 0 ? "" : ", ") + recordDescription(records[i]);
  return text + "]";
}

}  // namespace lumora
