#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

// What no play can put in a record, mended as the record is read: a number that is not finite
// (NaN or infinite, which would spread into cash) becomes 0.

namespace lumora {

namespace record_mending {

inline bool mend(std::string_view, double& value) {
  if (std::isfinite(value)) return false;
  value = 0.0;
  return true;
}

inline bool mend(std::string_view, std::vector<double>& values) {
  bool mended = false;
  for (double& value : values) mended = mend({}, value) || mended;
  return mended;
}

template <class T>
bool mend(std::string_view, T&) {
  return false;
}

}  // namespace record_mending

// Mends `record` in place; the names of the mended fields, quoted and separated by commas, or
// nothing when every field could come from play.
template <class R>
std::string mendRecordFields(R& record) {
  std::string mended;
  R::visitFields([&](const char* name, auto member) {
    if (!record_mending::mend(name, record.*member)) return;
    if (!mended.empty()) mended += ", ";
    mended += std::string("\u201C") + name + "\u201D";
  });
  return mended;
}

}  // namespace lumora
