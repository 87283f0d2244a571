#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "state/GameState.hpp"
#include "state/Record.hpp"
#include "state/RecordMending.hpp"
#include "state/RecordRanges.hpp"
#include "state/ScalarRanges.hpp"

namespace lumora::testing {

// `value` moved into `range` (state/RecordRanges.hpp), as `value` is when it is already there,
// and otherwise as far from the range's low bound as its residue (never its default 0 where the
// range holds another value).
inline std::int64_t withinRange(std::int64_t value, const RecordRange& range) {
  if (value >= range.low && value <= range.high) return value;
  const std::uint64_t span =
      static_cast<std::uint64_t>(range.high) - static_cast<std::uint64_t>(range.low) + 1;
  std::int64_t within = range.low + static_cast<std::int64_t>(static_cast<std::uint64_t>(value) % span);
  if (within == 0 && range.high > 0) within = 1;
  return within;
}

// The range of `member` in R's table, if it has one.
template <class R, class M>
std::optional<RecordRange> recordRange(M R::*member) {
  std::optional<RecordRange> found;
  if constexpr (std::is_same_v<M, std::int64_t>) {
    for (const auto& row : kRecordRanges<R>)
      if (row.field == member) found = row.range;
  } else if constexpr (std::is_same_v<M, std::vector<std::int64_t>>) {
    for (const auto& row : kRecordListRanges<R>)
      if (row.field == member) found = row.range;
  }
  return found;
}

// A record of any saved type with every field set to a value that differs from its default and
// from the same field of another variant: integers beyond 32 bits (and negative for odd
// variants) where their range holds them, and otherwise within it; reals with fractions, texts
// with emoji, two-entry lists, a date with a fraction.
template <class R>
R sampleRecord(int variant = 0) {
  R record{};
  std::int64_t n = 1;
  R::visitFields([&](const char* name, auto member) {
    auto& field = record.*member;
    using T = std::remove_reference_t<decltype(field)>;
    const std::int64_t base = (std::int64_t{1} << 33) * (variant + 1) + 1000 * n++;
    std::int64_t value = variant % 2 ? -base : base;
    const std::optional<RecordRange> range = recordRange(member);
    // Moved into a narrow range, each variant its own value (two records of a list whose id is a
    // kind, five at most, would otherwise be the same kind twice).
    if (range) value = withinRange(range->holds(value) ? value : value + 7 * variant, *range);
    const std::string text = std::string(name) + " ⭐️ " + std::to_string(variant);
    if constexpr (std::is_same_v<T, std::int64_t>) {
      field = value;
    } else if constexpr (std::is_same_v<T, double>) {
      field = static_cast<double>(value) + 0.25;
    } else if constexpr (std::is_same_v<T, bool>) {
      field = variant % 2 == 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
      field = text;
    } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
      field = {value, range ? withinRange(value + 1, *range) : value + 1};
    } else if constexpr (std::is_same_v<T, std::vector<double>>) {
      field = {static_cast<double>(value) + 0.5, -1.75};
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      field = {text, ""};
    } else {
      field.secondsSinceReferenceDate = 789'012'345.125 + variant;
    }
  });
  return record;
}

// A value for a keyed scalar of the game state that differs from its first-launch value (a
// Boolean aside) and from the sample of another n.
inline void sampleScalar(std::int64_t& v, int n) {
  v = (std::int64_t{1} << 40) + n;
}
// The same for the key `key`, within the range play keeps its whole number in (a flag, a talent,
// a year: state/ScalarRanges.hpp), and still unlike its first-launch value.
inline void sampleScalar(std::int64_t& v, int n, std::string_view key, std::int64_t firstLaunch) {
  sampleScalar(v, n);
  const auto& keys = scalarKeys();
  const auto row = std::find_if(keys.begin(), keys.end(), [&](const ScalarKey& k) { return k.key == key; });
  const std::optional<ScalarRange> range = row == keys.end() ? std::nullopt : scalarRange(row->integer);
  if (!range || (v >= range->low && v <= range->high)) return;
  v = range->high - n % std::min<std::int64_t>(range->high - range->low + 1, 1'000);
  if (v == firstLaunch) v = v == range->high ? v - 1 : v + 1;
}
inline void sampleScalar(double& v, int n) {
  v = n + 0.375;
}
inline void sampleScalar(bool& v, int n) {
  v = n % 2 == 0;
}
inline void sampleScalar(std::string& v, int n) {
  v = "value " + std::to_string(n) + " 🎥";
}
inline void sampleScalar(std::vector<std::string>& v, int n) {
  v = {"line " + std::to_string(n), ""};
}
inline void sampleScalar(std::vector<std::int64_t>& v, int n) {
  v = {n, -(std::int64_t{1} << 35)};
}
inline void sampleScalar(std::map<std::int64_t, std::string>& v, int n) {
  v = {{n, "quote ✨"}, {5'000'000'000, ""}};
}
inline void sampleScalar(PlistData& v, int n) {
  v = {0xFF, 0xD8, static_cast<std::uint8_t>(n), 0x00};
}
template <class T>
void sampleScalar(T& v, int n, std::string_view, const T&) {
  sampleScalar(v, n);
}

}  // namespace lumora::testing
