#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/Numbers.hpp"
#include "state/RecordRanges.hpp"

// What no play can put in a record, mended as the record is read: a number that is not finite
// (NaN or infinite, which would spread into cash) becomes 0, and a whole number past the range
// play keeps it in (RecordRanges.hpp) becomes what its range says.

namespace lumora {

namespace record_mending {

inline bool mend(double& value) {
  if (isFinite(value)) return false;
  value = 0.0;
  return true;
}

inline bool mend(std::vector<double>& values) {
  bool mended = false;
  for (double& value : values) mended = mend(value) || mended;
  return mended;
}

template <class T>
bool mend(T&) {
  return false;
}

inline bool mend(std::int64_t& value, const RecordRange& range) {
  if (value >= range.low && value <= range.high) return false;
  value = range.mend(value);
  return true;
}

inline bool mend(std::vector<std::int64_t>& values, const RecordRange& range) {
  bool mended = false;
  for (std::int64_t& value : values) mended = mend(value, range) || mended;
  return mended;
}

// The name `R` stores `member` under.
template <class R, class M>
const char* fieldName(M R::*member) {
  const char* found = "";
  R::visitFields([&](const char* name, auto each) {
    if constexpr (std::is_same_v<decltype(each), M R::*>)
      if (each == member) found = name;
  });
  return found;
}

inline void name(std::string& names, const char* field, const std::string& now) {
  if (!names.empty()) names += ", ";
  names += std::string("\u201C") + field + "\u201D (now " + now + ")";
}

inline std::string valueText(std::int64_t value) {
  return std::to_string(value);
}
inline std::string valueText(const std::vector<std::int64_t>& values) {
  std::string text;
  for (std::int64_t value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
  return "[" + text + "]";
}

}  // namespace record_mending

// Mends `record` in place; what was mended in words ("not a number in “a” (now 0), past what
// play can reach in “b” (now 110)"), or nothing when every field could come from play.
template <class R>
std::string mendRecordFields(R& record) {
  using namespace record_mending;
  std::string notNumbers;
  R::visitFields([&](const char* field, auto member) {
    if (mend(record.*member)) name(notNumbers, field, "0");
  });
  std::string pastReach;
  const auto bound = [&](const auto& rows) {
    for (const auto& row : rows)
      if (mend(record.*row.field, row.range))
        name(pastReach, fieldName(row.field),
             row.range.rebuilt ? std::string("as the rest of the save says") : valueText(record.*row.field));
  };
  bound(kRecordRanges<R>);
  bound(kRecordListRanges<R>);
  std::string said = notNumbers.empty() ? "" : "not a number in " + notNumbers;
  if (!pastReach.empty()) said += (said.empty() ? "" : ", ") + ("past what play can reach in " + pastReach);
  return said;
}

}  // namespace lumora
