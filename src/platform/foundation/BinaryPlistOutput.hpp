#pragma once

// What the binary property-list writers share (BinaryPlistWriter.cpp, BinaryPlistObjectWriters.cpp):
// numbers and texts as the format's bytes, the output of objects, offset table and trailer, and
// the writers that gather every object before writing any.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora::plist_writing {

// Scalars and texts are shared between their uses, as encoders of this format do;
// containers never are. Only the first few thousand distinct values of a kind are
// remembered: repeats (keys, flags, small counts) come early, and a table of every
// distinct amount in a long list would cost more in cache misses than it saves.
inline constexpr std::size_t kMaxShared = 8192;

inline unsigned bytesFor(std::uint64_t v) {
  if (v <= 0xFF) return 1;
  if (v <= 0xFFFF) return 2;
  if (v <= 0xFFFFFFFF) return 4;
  return 8;
}

// Integers of 1, 2 and 4 bytes are unsigned in this format; negatives take 8.
inline unsigned integerBytes(std::int64_t v) {
  return v < 0 ? 8 : bytesFor(static_cast<std::uint64_t>(v));
}

// `v`'s last `n` bytes (1, 2, 4 or 8), the most significant first.
inline void storeBigEndian(std::uint8_t* at, std::uint64_t v, unsigned n) {
  switch (n) {
    case 1:
      *at = static_cast<std::uint8_t>(v);
      break;
    case 2: {
      const std::uint16_t be = __builtin_bswap16(static_cast<std::uint16_t>(v));
      std::memcpy(at, &be, 2);
      break;
    }
    case 4: {
      const std::uint32_t be = __builtin_bswap32(static_cast<std::uint32_t>(v));
      std::memcpy(at, &be, 4);
      break;
    }
    default: {
      const std::uint64_t be = __builtin_bswap64(v);
      std::memcpy(at, &be, 8);
      break;
    }
  }
}

// How many bytes `s` starts with below 0x80, eight at a time while it can.
inline std::size_t asciiPrefix(std::string_view s) {
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if (word & 0x8080808080808080ULL) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// The UTF-16 units of `s` from byte `from` on, after those `units` holds; ill-formed UTF-8
// becomes U+FFFD.
inline void appendUtf16(std::string_view s, std::size_t from, std::vector<char16_t>& units) {
  for (std::size_t i = from; i < s.size();) {
    char32_t cp = 0xFFFD;
    i += decodeUtf8(s, i, cp);
    if (cp >= 0x10000) {
      units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
  }
}

// The bytes of the format's objects, its offset table and its trailer. Bytes are written through a
// pointer into room made once per item, not pushed one by one: a week of a long career writes
// thousands of small dictionaries.
class Output {
 protected:
  // Room for `n` more bytes at the end (zeroed), to be written through the pointer returned.
  std::uint8_t* extend(std::size_t n) {
    const std::size_t at = out_.size();
    out_.resize(at + n);
    return out_.data() + at;
  }

  void putBigEndian(std::uint64_t v, unsigned n) { storeBigEndian(extend(n), v, n); }

  void putMarker(std::uint8_t kind, std::uint64_t length) {
    if (length < 15) {
      out_.push_back(static_cast<std::uint8_t>(kind | length));
      return;
    }
    out_.push_back(kind | 0x0F);
    putInteger(static_cast<std::int64_t>(length));
  }

  void putInteger(std::int64_t v) {
    const unsigned n = integerBytes(v);
    std::uint8_t* at = extend(1 + n);
    at[0] = static_cast<std::uint8_t>(0x10 | std::countr_zero(n));
    storeBigEndian(at + 1, static_cast<std::uint64_t>(v), n);
  }

  void putDouble(std::uint8_t marker, double d) {
    std::uint8_t* at = extend(9);
    at[0] = marker;
    storeBigEndian(at + 1, std::bit_cast<std::uint64_t>(d), 8);
  }

  // ASCII texts as bytes, others as UTF-16; ill-formed UTF-8 becomes U+FFFD.
  void putText(std::string_view s) {
    if (asciiPrefix(s) == s.size()) {
      putMarker(0x50, s.size());
      out_.insert(out_.end(), s.begin(), s.end());
      return;
    }
    units_.clear();
    appendUtf16(s, 0, units_);
    putMarker(0x60, units_.size());
    for (char16_t u : units_) putBigEndian(u, 2);
  }

  void putRefs(const std::uint32_t* refs, std::size_t count) {
    std::uint8_t* at = extend(count * refSize_);
    for (std::size_t k = 0; k < count; ++k, at += refSize_) storeBigEndian(at, refs[k], refSize_);
  }

  // The offset table and the trailer, after the objects; the top object is the first.
  PlistData finish(const std::vector<std::uint64_t>& offsets) {
    const std::uint64_t tableOffset = out_.size();
    const unsigned offsetSize = bytesFor(tableOffset);
    std::uint8_t* at = extend(offsets.size() * offsetSize + 32);
    for (std::uint64_t off : offsets) {
      storeBigEndian(at, off, offsetSize);
      at += offsetSize;
    }
    // The trailer: six unused bytes, the two sizes, the object count, the top object (0) and
    // where the offset table starts.
    at[6] = static_cast<std::uint8_t>(offsetSize);
    at[7] = static_cast<std::uint8_t>(refSize_);
    storeBigEndian(at + 8, offsets.size(), 8);
    storeBigEndian(at + 24, tableOffset, 8);
    return std::move(out_);
  }

  PlistData out_;
  std::vector<char16_t> units_;
  unsigned refSize_ = 1;
};

// Any value, its objects gathered first (BinaryPlistObjectWriters.cpp).
PlistData writeValueObjects(const PlistValue& value);

// A dictionary of fields (as writeBinaryPlistDictionary), its objects gathered first: for one of
// more objects than the flat writer takes.
PlistData writeFieldObjects(std::span<const PlistField> fields);

// As writeBinaryPlistPairs.
PlistData writePairObjects(std::span<const std::pair<std::size_t, PlistData>> pairs);

}  // namespace lumora::plist_writing
