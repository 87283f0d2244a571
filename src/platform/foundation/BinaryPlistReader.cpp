#include "platform/foundation/BinaryPlistReader.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>

#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kTrailerSize = 32;

[[gnu::always_inline]] inline std::uint64_t readBigEndian(const std::uint8_t* p, std::size_t n) {
  // References and offsets are mostly one or two bytes wide, numbers eight.
  switch (n) {
    case 1:
      return p[0];
    case 2:
      return (std::uint64_t{p[0]} << 8) | p[1];
    case 8: {
      std::uint64_t v = 0;
      std::memcpy(&v, p, 8);
      return std::endian::native == std::endian::little ? __builtin_bswap64(v) : v;
    }
    default: {
      std::uint64_t v = 0;
      for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
      return v;
    }
  }
}

// Whether `n` bytes at `a` are those of `b`; keys are short, and a call to memcmp costs more
// than comparing them here, eight bytes at a time.
bool sameBytes(const std::uint8_t* a, const char* b, std::size_t n) {
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != static_cast<std::uint8_t>(b[i])) return false;
    return true;
  }
  const auto differ = [&](std::size_t at) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a + at, 8);
    std::memcpy(&y, b + at, 8);
    return x != y;
  };
  for (std::size_t at = 0; at + 8 < n; at += 8)
    if (differ(at)) return false;
  return !differ(n - 8);
}

bool isAscii(const std::uint8_t* p, std::uint64_t n) {
  std::uint8_t any = 0;
  for (std::uint64_t i = 0; i < n; ++i) any |= p[i];
  return any < 0x80;
}

// The structure shared by every reader of the format: the trailer, the offset table,
// and one object's marker with its payload, all checked against the buffer. Nothing
// here trusts an offset, a length or a reference before checking it.
class Parser {
 public:
  Parser(const std::uint8_t* bytes, std::size_t size, const BinaryPlistLimits& limits)
      : b_(bytes), size_(size), limits_(limits) {}

 protected:
  struct Object {
    std::uint8_t marker = 0;
    std::uint64_t length = 0;  // bytes, UTF-16 units or entries, by kind
    std::size_t pos = 0;       // where the payload (or the references) starts
    std::uint8_t kind() const { return marker & 0xF0; }
  };

  bool openTrailer() {
    if (b_ == nullptr || size_ < kHeaderSize + 1 + kTrailerSize || size_ > limits_.maxBytes) return false;
    if (std::memcmp(b_, "bplist00", kHeaderSize) != 0) return false;
    const std::uint8_t* t = b_ + size_ - kTrailerSize;
    offsetSize_ = t[6];
    refSize_ = t[7];
    count_ = readBigEndian(t + 8, 8);
    top_ = readBigEndian(t + 16, 8);
    const std::uint64_t table = readBigEndian(t + 24, 8);
    const std::size_t bodyEnd = size_ - kTrailerSize;
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
    // Every object takes at least one byte, so a count beyond the body is a lie.
    if (count_ == 0 || top_ >= count_ || count_ > bodyEnd) return false;
    if (table < kHeaderSize + 1 || table > bodyEnd || count_ > (bodyEnd - table) / offsetSize_) return false;
    table_ = b_ + table;
    objectsEnd_ = static_cast<std::size_t>(table);
    maxProduced_ = 4 * static_cast<std::uint64_t>(size_) + 4096;
    return true;
  }

  bool fits(std::size_t pos, std::uint64_t n) const { return pos <= objectsEnd_ && n <= objectsEnd_ - pos; }

  // The length that follows a marker whose low nibble is 0xF is an integer object.
  [[gnu::always_inline]] bool readLength(std::size_t& pos, unsigned nibble, std::uint64_t& length) const {
    if (nibble != 0xF) {
      length = nibble;
      return true;
    }
    if (pos >= objectsEnd_) return false;
    const std::uint8_t m = b_[pos++];
    if ((m & 0xF0) != 0x10 || (m & 0x0F) > 3) return false;
    const std::size_t n = std::size_t{1} << (m & 0x0F);
    if (!fits(pos, n)) return false;
    length = readBigEndian(b_ + pos, n);
    pos += n;
    return length <= objectsEnd_;  // no payload can be longer than the body
  }

  bool object(std::uint64_t ref, Object& o) const {
    if (ref >= count_) return false;
    const std::uint64_t offset = readBigEndian(table_ + ref * offsetSize_, offsetSize_);
    if (offset < kHeaderSize || offset >= objectsEnd_) return false;
    std::size_t pos = static_cast<std::size_t>(offset);
    o.marker = b_[pos++];
    const unsigned low = o.marker & 0x0F;
    switch (o.kind()) {
      case 0x00:
        o.pos = pos;
        return o.marker == 0x08 || o.marker == 0x09;  // null and fill are not values
      case 0x10: {
        if (low > 4) return false;
        o.length = std::uint64_t{1} << low;
        o.pos = pos;
        if (!fits(pos, o.length)) return false;
        // 16-byte integers only carry unsigned values that fit our signed 64 bits.
        return o.length != 16 || (readBigEndian(b_ + pos, 8) == 0 && b_[pos + 8] < 0x80);
      }
      case 0x20:
        o.length = std::uint64_t{1} << low;
        o.pos = pos;
        return (low == 2 || low == 3) && fits(pos, o.length);
      case 0x30:
        o.length = 8;
        o.pos = pos;
        return o.marker == 0x33 && fits(pos, 8);
      case 0x40:
      case 0x50:
      case 0x60: {
        if (!readLength(pos, low, o.length)) return false;
        o.pos = pos;
        const std::uint64_t bytes = o.kind() == 0x60 ? 2 * o.length : o.length;
        if (!fits(pos, bytes)) return false;
        return o.kind() != 0x50 || isAscii(b_ + pos, o.length);  // "ASCII" texts hold ASCII
      }
      case 0x80:
        o.length = low + 1;
        o.pos = pos;
        return limits_.allowUid && (low == 0 || low == 1 || low == 3 || low == 7) && fits(pos, o.length);
      case 0xA0:
      case 0xD0: {
        if (!readLength(pos, low, o.length)) return false;
        o.pos = pos;
        const std::uint64_t refs = o.kind() == 0xD0 ? 2 * o.length : o.length;
        return refs <= (objectsEnd_ - pos) / refSize_;
      }
      default:
        return false;  // sets and unknown kinds
    }
  }

  [[gnu::always_inline]] std::uint64_t childRef(const Object& o, std::uint64_t i) const {
    return readBigEndian(b_ + o.pos + i * refSize_, refSize_);
  }

  // A text object (ASCII or UTF-16) as UTF-8.
  void textOf(const Object& o, std::string& s) const {
    const std::uint8_t* p = b_ + o.pos;
    if (o.kind() == 0x50) {
      s.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(o.length));
      return;
    }
    s.clear();
    s.reserve(static_cast<std::size_t>(o.length) * 2);
    for (std::uint64_t i = 0; i < o.length; ++i) {
      char32_t u = (char32_t{p[2 * i]} << 8) | p[2 * i + 1];
      if (u >= 0xD800 && u <= 0xDBFF && i + 1 < o.length) {
        const char32_t next = (char32_t{p[2 * i + 2]} << 8) | p[2 * i + 3];
        if (next >= 0xDC00 && next <= 0xDFFF) {
          u = 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00);
          ++i;
        }
      }
      appendUtf8(s, (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : u);  // a lone half has no UTF-8
    }
  }

  // The scalar values as the Decoder reads them.
  std::int64_t integerOf(const Object& o) const {
    // 1, 2 and 4 bytes are unsigned; 8 bytes signed; 16 bytes checked to fit.
    const std::size_t n = std::min<std::size_t>(o.length, 8);
    return static_cast<std::int64_t>(readBigEndian(b_ + o.pos + (o.length - n), n));
  }
  double realOf(const Object& o) const {
    const std::uint8_t* p = b_ + o.pos;
    return o.length == 4
               ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(readBigEndian(p, 4))))
               : std::bit_cast<double>(readBigEndian(p, 8));
  }

  // Expanded objects produced so far, shared ones counted at every use. An encoder
  // does not share containers, so this stays near the byte size; a blob built to
  // multiply itself ("billion laughs") runs past the limit and is refused.
  bool produce(std::uint64_t n) {
    produced_ += n;
    return produced_ <= maxProduced_;
  }

  const std::uint8_t* b_;
  std::size_t size_;
  BinaryPlistLimits limits_;
  unsigned offsetSize_ = 0;
  unsigned refSize_ = 0;
  std::uint64_t count_ = 0;
  std::uint64_t top_ = 0;
  const std::uint8_t* table_ = nullptr;
  std::size_t objectsEnd_ = 0;
  std::uint64_t produced_ = 0;
  std::uint64_t maxProduced_ = 0;
};

// Decodes straight into values, checking as it goes.
class Decoder : Parser {
 public:
  using Parser::Parser;

  std::optional<PlistValue> run() {
    if (!openTrailer()) return std::nullopt;
    onPath_.assign(count_, 0);
    textSlot_.assign(count_, -1);
    PlistValue root;
    if (!decode(top_, 1, root)) return std::nullopt;
    return root;
  }

 private:
  bool decode(std::uint64_t ref, int depth, PlistValue& out) {
    Object o;
    if (depth > limits_.maxDepth || !object(ref, o) || !produce(1)) return false;
    const std::uint8_t* p = b_ + o.pos;
    switch (o.kind()) {
      case 0x00:
        out = PlistValue(o.marker == 0x09);
        return true;
      case 0x10:
        out = PlistValue(integerOf(o));
        return true;
      case 0x20:
        out = PlistValue(realOf(o));
        return true;
      case 0x30:
        out = PlistValue(PlistDate{std::bit_cast<double>(readBigEndian(p, 8))});
        return true;
      case 0x40:
        out = PlistValue(PlistData(p, p + o.length));
        return true;
      case 0x50:
      case 0x60:
        out = PlistValue(text(ref, o));
        return true;
      case 0xA0:
        return decodeArray(ref, o, depth, out);
      case 0xD0:
        return decodeDictionary(ref, o, depth, out);
      case 0x80:  // only when the limits allow UIDs (see object())
        out = PlistValue(PlistUid{readBigEndian(p, static_cast<std::size_t>(o.length))});
        return true;
      default:
        return false;
    }
  }

  bool decodeArray(std::uint64_t ref, const Object& o, int depth, PlistValue& out) {
    if (onPath_[ref]) return false;  // a cycle
    onPath_[ref] = 1;
    PlistArray items(static_cast<std::size_t>(o.length));
    for (std::uint64_t i = 0; i < o.length; ++i) {
      if (!decode(childRef(o, i), depth + 1, items[i])) return false;
    }
    onPath_[ref] = 0;
    out = PlistValue(std::move(items));
    return true;
  }

  bool decodeDictionary(std::uint64_t ref, const Object& o, int depth, PlistValue& out) {
    if (onPath_[ref]) return false;
    onPath_[ref] = 1;
    PlistDictionary entries;
    for (std::uint64_t i = 0; i < o.length; ++i) {
      Object key;
      const std::uint64_t keyRef = childRef(o, i);
      if (!object(keyRef, key) || (key.kind() != 0x50 && key.kind() != 0x60) || !produce(1)) return false;
      PlistValue value;
      if (!decode(childRef(o, o.length + i), depth + 1, value)) return false;
      // Encoders write keys in order, so the hint is usually right; a repeated key keeps its first value.
      entries.emplace_hint(entries.end(), text(keyRef, key), std::move(value));
    }
    onPath_[ref] = 0;
    out = PlistValue(std::move(entries));
    return true;
  }

  // Texts are decoded once and copied at later uses (keys repeat in every record).
  const std::string& text(std::uint64_t ref, const Object& o) {
    if (textSlot_[ref] >= 0) return texts_[static_cast<std::size_t>(textSlot_[ref])];
    std::string s;
    textOf(o, s);
    textSlot_[ref] = static_cast<std::int64_t>(texts_.size());
    texts_.push_back(std::move(s));
    return texts_.back();
  }

  std::vector<std::uint8_t> onPath_;
  std::vector<std::int64_t> textSlot_;
  std::deque<std::string> texts_;
};

// Reads a dictionary of exactly the given keys, in their order, straight into their fields.
// It succeeds only where the Decoder would decode the same dictionary into values that the
// record codec reads into the same fields; anything else (another key, a value of another kind,
// a damaged object) is left to them, which say what is wrong.
class FieldReader : Parser {
 public:
  using Parser::Parser;

  bool run(std::span<const PlistFieldSlot> fields, std::byte* record) {
    if (!openTrailer()) return false;
    Object root;
    if (!object(top_, root) || root.kind() != 0xD0 || root.length != fields.size() || !produce(1))
      return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const PlistFieldSlot& field = fields[i];
      if (!produce(1) || !keyIs(childRef(root, i), field)) return false;
      if (!read(childRef(root, fields.size() + i), field.kind, record + field.offset)) return false;
    }
    // Objects are counted at each use as the Decoder counts them; no depth past three and no
    // cycle can pass here.
    return true;
  }

 private:
  using Kind = PlistField::Kind;

  // Whether the key object `ref` is an ASCII text holding the field's name. The names are ASCII,
  // so a text equal to one is too: its bytes need no other check.
  bool keyIs(std::uint64_t ref, const PlistFieldSlot& field) const {
    if (ref >= count_) return false;
    const std::uint64_t offset = readBigEndian(table_ + ref * offsetSize_, offsetSize_);
    if (offset < kHeaderSize || offset >= objectsEnd_) return false;
    std::size_t pos = static_cast<std::size_t>(offset);
    const std::uint8_t marker = b_[pos++];
    std::uint64_t length = 0;
    if ((marker & 0xF0) != 0x50 || !readLength(pos, marker & 0x0F, length)) return false;
    return length == field.keyLength && fits(pos, length) && sameBytes(b_ + pos, field.key, field.keyLength);
  }

  bool integer(std::uint64_t ref, std::int64_t& out) {
    Object o;
    if (!object(ref, o)) return false;
    if (o.kind() == 0x10) {
      out = integerOf(o);
      return true;
    }
    if (o.kind() != 0x20) return false;
    // A whole real within range reads as that integer, as the record codec reads it.
    const double r = realOf(o);
    const std::optional<std::int64_t> whole = exactInteger(r);
    if (!whole) return false;
    out = *whole;
    return true;
  }
  bool real(std::uint64_t ref, double& out) {
    Object o;
    if (!object(ref, o)) return false;
    if (o.kind() == 0x20) {
      out = realOf(o);
    } else if (o.kind() == 0x10) {
      out = static_cast<double>(integerOf(o));
    } else {
      return false;
    }
    return true;
  }
  bool text(std::uint64_t ref, std::string& out) {
    Object o;
    if (!object(ref, o) || (o.kind() != 0x50 && o.kind() != 0x60)) return false;
    textOf(o, out);
    return true;
  }
  template <class T, class ReadOne>
  bool list(std::uint64_t ref, std::vector<T>& out, ReadOne readOne) {
    Object o;
    if (!object(ref, o) || o.kind() != 0xA0) return false;
    out.resize(static_cast<std::size_t>(o.length));
    for (std::uint64_t i = 0; i < o.length; ++i) {
      if (!produce(1) || !(this->*readOne)(childRef(o, i), out[i])) return false;
    }
    return true;
  }

  bool read(std::uint64_t ref, Kind kind, std::byte* value) {
    if (!produce(1)) return false;
    switch (kind) {
      case Kind::Integer:
        return integer(ref, *reinterpret_cast<std::int64_t*>(value));
      case Kind::Real:
        return real(ref, *reinterpret_cast<double*>(value));
      case Kind::Boolean: {
        Object o;
        if (!object(ref, o) || o.kind() != 0x00) return false;
        *reinterpret_cast<bool*>(value) = o.marker == 0x09;
        return true;
      }
      case Kind::Text:
        return text(ref, *reinterpret_cast<std::string*>(value));
      case Kind::IntegerList:
        return list(ref, *reinterpret_cast<std::vector<std::int64_t>*>(value), &FieldReader::integer);
      case Kind::RealList:
        return list(ref, *reinterpret_cast<std::vector<double>*>(value), &FieldReader::real);
      case Kind::TextList:
        return list(ref, *reinterpret_cast<std::vector<std::string>*>(value), &FieldReader::text);
      case Kind::Date: {
        Object o;
        if (!object(ref, o) || o.kind() != 0x30) return false;
        reinterpret_cast<PlistDate*>(value)->secondsSinceReferenceDate =
            std::bit_cast<double>(readBigEndian(b_ + o.pos, 8));
        return true;
      }
    }
    return false;
  }
};

}  // namespace

bool readBinaryPlistFields(const std::uint8_t* bytes, std::size_t size,
                           std::span<const PlistFieldSlot> fields, void* record) {
  return FieldReader(bytes, size, BinaryPlistLimits{}).run(fields, static_cast<std::byte*>(record));
}

std::optional<PlistValue> readBinaryPlistValue(const std::uint8_t* bytes, std::size_t size,
                                               const BinaryPlistLimits& limits) {
  return Decoder(bytes, size, limits).run();
}

}  // namespace lumora
