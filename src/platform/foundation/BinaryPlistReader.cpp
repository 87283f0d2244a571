#include "platform/foundation/BinaryPlistReader.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace lumora {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kTrailerSize = 32;

std::uint64_t readBigEndian(const std::uint8_t* p, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}

class Checker {
 public:
  Checker(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits)
      : b_(bytes), size_(size), limits_(limits) {}

  bool run() {
    if (b_ == nullptr || size_ < kHeaderSize + 1 + kTrailerSize || size_ > limits_.maxBytes) return false;
    if (std::memcmp(b_, "bplist00", kHeaderSize) != 0) return false;
    const std::uint8_t* t = b_ + size_ - kTrailerSize;
    offsetSize_ = t[6];
    refSize_ = t[7];
    const std::uint64_t count = readBigEndian(t + 8, 8);
    const std::uint64_t top = readBigEndian(t + 16, 8);
    const std::uint64_t tableOffset = readBigEndian(t + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
    if (count == 0 || top >= count) return false;
    objectsEnd_ = size_ - kTrailerSize;
    // Every object takes at least one byte, so a count beyond the body is a lie.
    if (count > objectsEnd_ || tableOffset < kHeaderSize + 1 || tableOffset > objectsEnd_) return false;
    if (count > (objectsEnd_ - tableOffset) / offsetSize_) return false;
    const std::uint8_t* table = b_ + tableOffset;
    offsets_.resize(count);
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t off = readBigEndian(table + i * offsetSize_, offsetSize_);
      if (off < kHeaderSize || off >= tableOffset) return false;
      offsets_[i] = static_cast<std::size_t>(off);
    }
    objectsEnd_ = static_cast<std::size_t>(tableOffset);
    state_.assign(count, kUnvisited);
    expanded_.assign(count, 0);
    height_.assign(count, 0);
    // A legitimate encoder does not share containers, so the expanded tree stays near
    // the byte size; anything far beyond it is a hostile blob built to exhaust memory.
    maxExpanded_ = 4 * static_cast<std::uint64_t>(size_) + 4096;
    std::uint64_t total = 0;
    return visit(top, 1, total);
  }

 private:
  enum State : std::uint8_t { kUnvisited, kOnPath, kDone };

  // Reads the length that follows a marker whose low nibble is 0xF (an integer object).
  bool readLength(std::size_t& pos, std::uint64_t nibble, std::uint64_t& length) {
    if (nibble != 0xF) {
      length = nibble;
      return true;
    }
    if (pos >= objectsEnd_) return false;
    const std::uint8_t m = b_[pos++];
    if ((m & 0xF0) != 0x10 || (m & 0x0F) > 3) return false;
    const std::size_t n = std::size_t{1} << (m & 0x0F);
    if (n > objectsEnd_ - pos) return false;
    length = readBigEndian(b_ + pos, n);
    if (n == 8 && length > (std::uint64_t{1} << 62)) return false;
    pos += n;
    return true;
  }

  bool has(std::size_t pos, std::uint64_t n) const { return pos <= objectsEnd_ && n <= objectsEnd_ - pos; }

  // A dictionary key must be a text without NUL characters (libplist asserts on those).
  // Called once the object has been checked, so its bounds are known to be sound.
  bool isCleanKey(std::uint64_t ref) {
    std::size_t pos = offsets_[ref];
    const std::uint8_t marker = b_[pos++];
    const std::uint8_t kind = marker & 0xF0;
    if (kind != 0x50 && kind != 0x60) return false;
    std::uint64_t length = 0;
    if (!readLength(pos, marker & 0x0F, length)) return false;
    if (kind == 0x50) return std::memchr(b_ + pos, 0, length) == nullptr;
    for (std::uint64_t i = 0; i < length; ++i) {
      if (b_[pos + 2 * i] == 0 && b_[pos + 2 * i + 1] == 0) return false;
    }
    return true;
  }

  bool visit(std::uint64_t ref, int depth, std::uint64_t& total) {
    if (depth > limits_.maxDepth) return false;
    if (state_[ref] == kOnPath) return false;  // a cycle
    if (state_[ref] == kDone) {
      // libplist re-parses a shared object at every use, so its depth counts from each one.
      return depth + height_[ref] - 1 <= limits_.maxDepth && add(total, expanded_[ref]);
    }

    std::size_t pos = offsets_[ref];
    const std::uint8_t marker = b_[pos++];
    const std::uint64_t low = marker & 0x0F;
    std::uint64_t mine = 1;
    int height = 1;
    switch (marker & 0xF0) {
      case 0x00:
        if (marker != 0x08 && marker != 0x09) return false;  // null and fill are not values
        break;
      case 0x10: {
        if (low > 4) return false;
        const std::size_t n = std::size_t{1} << low;
        if (!has(pos, n)) return false;
        // 16-byte integers only carry unsigned values that fit our signed 64 bits.
        if (n == 16 && (readBigEndian(b_ + pos, 8) != 0 || b_[pos + 8] >= 0x80)) return false;
        break;
      }
      case 0x20:
        if ((low != 2 && low != 3) || !has(pos, std::size_t{1} << low)) return false;
        break;
      case 0x30:
        if (marker != 0x33 || !has(pos, 8)) return false;
        break;
      case 0x40: {
        std::uint64_t length = 0;
        if (!readLength(pos, low, length) || !has(pos, length)) return false;
        break;
      }
      case 0x50: {
        std::uint64_t length = 0;
        if (!readLength(pos, low, length) || !has(pos, length)) return false;
        for (std::uint64_t i = 0; i < length; ++i) {
          if (b_[pos + i] >= 0x80) return false;
        }
        break;
      }
      case 0x60: {
        std::uint64_t units = 0;
        if (!readLength(pos, low, units) || units > objectsEnd_ || !has(pos, units * 2)) return false;
        if (!wellFormedUtf16(b_ + pos, units)) return false;
        break;
      }
      case 0x80:
        if (!limits_.allowUid || (low != 0 && low != 1 && low != 3 && low != 7) || !has(pos, low + 1)) return false;
        break;
      case 0xA0:
      case 0xD0: {
        const bool dict = (marker & 0xF0) == 0xD0;
        std::uint64_t count = 0;
        if (!readLength(pos, low, count)) return false;
        const std::uint64_t refs = dict ? count * 2 : count;
        if (count > objectsEnd_ || refs > (objectsEnd_ - pos) / refSize_) return false;
        state_[ref] = kOnPath;
        for (std::uint64_t i = 0; i < refs; ++i) {
          const std::uint64_t child = readBigEndian(b_ + pos + i * refSize_, refSize_);
          if (child >= offsets_.size()) return false;
          if (!visit(child, depth + 1, mine)) return false;
          if (dict && i < count && !isCleanKey(child)) return false;
          height = std::max(height, 1 + height_[child]);
        }
        break;
      }
      default:
        return false;  // sets and unknown kinds
    }
    state_[ref] = kDone;
    expanded_[ref] = mine;
    height_[ref] = height;
    return add(total, mine);
  }

  bool add(std::uint64_t& total, std::uint64_t n) {
    total += n;
    return total <= maxExpanded_;
  }

  static bool wellFormedUtf16(const std::uint8_t* p, std::uint64_t units) {
    for (std::uint64_t i = 0; i < units; ++i) {
      const unsigned u = (unsigned{p[2 * i]} << 8) | p[2 * i + 1];
      if (u >= 0xD800 && u <= 0xDBFF) {
        if (i + 1 >= units) return false;
        const unsigned next = (unsigned{p[2 * i + 2]} << 8) | p[2 * i + 3];
        if (next < 0xDC00 || next > 0xDFFF) return false;
        ++i;
      } else if (u >= 0xDC00 && u <= 0xDFFF) {
        return false;
      }
    }
    return true;
  }

  const std::uint8_t* b_;
  std::size_t size_;
  BinaryPlistLimits limits_;
  unsigned offsetSize_ = 0;
  unsigned refSize_ = 0;
  std::size_t objectsEnd_ = 0;
  std::vector<std::size_t> offsets_;
  std::vector<std::uint8_t> state_;
  std::vector<std::uint64_t> expanded_;
  std::vector<int> height_;
  std::uint64_t maxExpanded_ = 0;
};

}  // namespace

bool checkBinaryPlist(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits) {
  return Checker(bytes, size, limits).run();
}

PlistNode parseBinaryPlist(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits) {
  if (size > std::numeric_limits<std::uint32_t>::max() || !checkBinaryPlist(bytes, size, limits)) return nullptr;
  plist_t root = nullptr;
  plist_from_bin(reinterpret_cast<const char*>(bytes), static_cast<std::uint32_t>(size), &root);
  return PlistNode(root);
}

std::vector<std::uint8_t> writeBinaryPlist(plist_t root) {
  char* out = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root, &out, &length);
  std::vector<std::uint8_t> bytes;
  if (out != nullptr) bytes.assign(out, out + length);
  plist_to_bin_free(out);
  return bytes;
}

plist_t newExactDateNode(double secondsSinceReferenceDate) {
  // A one-object binary list: header, the date, a one-byte offset table, the trailer.
  std::uint8_t b[kHeaderSize + 9 + 1 + kTrailerSize] = {'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x33};
  const auto bits = std::bit_cast<std::uint64_t>(secondsSinceReferenceDate);
  for (int i = 0; i < 8; ++i) b[9 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  b[17] = kHeaderSize;
  std::uint8_t* t = b + 18;
  t[6] = 1;        // offset size
  t[7] = 1;        // reference size
  t[15] = 1;       // one object
  t[31] = 17;      // offset table position
  plist_t node = nullptr;
  plist_from_bin(reinterpret_cast<const char*>(b), sizeof b, &node);
  return node;
}

double exactDateValue(plist_t dateNode) {
  // The binary writer keeps the full double, so read the date back from its output.
  char* out = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(dateNode, &out, &length);
  double value = 0.0;
  if (out != nullptr && length >= kHeaderSize + 9 && static_cast<std::uint8_t>(out[kHeaderSize]) == 0x33) {
    value = std::bit_cast<double>(readBigEndian(reinterpret_cast<const std::uint8_t*>(out) + kHeaderSize + 1, 8));
  }
  plist_to_bin_free(out);
  return value;
}

}  // namespace lumora
