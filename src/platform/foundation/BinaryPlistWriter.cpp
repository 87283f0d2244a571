#include "platform/foundation/BinaryPlistWriter.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/SmallCopy.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora {
namespace {

// Scalars and texts are shared between their uses, as encoders of this format do;
// containers never are. Only the first few thousand distinct values of a kind are
// remembered: repeats (keys, flags, small counts) come early, and a table of every
// distinct amount in a long list would cost more in cache misses than it saves.
constexpr std::size_t kMaxShared = 8192;

unsigned bytesFor(std::uint64_t v) {
  if (v <= 0xFF) return 1;
  if (v <= 0xFFFF) return 2;
  if (v <= 0xFFFFFFFF) return 4;
  return 8;
}

// Integers of 1, 2 and 4 bytes are unsigned in this format; negatives take 8.
unsigned integerBytes(std::int64_t v) {
  return v < 0 ? 8 : bytesFor(static_cast<std::uint64_t>(v));
}

// `v`'s last `n` bytes (1, 2, 4 or 8), the most significant first.
void storeBigEndian(std::uint8_t* at, std::uint64_t v, unsigned n) {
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
std::size_t asciiPrefix(std::string_view s) {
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
void appendUtf16(std::string_view s, std::size_t from, std::vector<char16_t>& units) {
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

// Writes the "bplist00" form directly: libplist builds a node per value and its
// writer grows worse than linearly, far too slow for the game's long record lists.
class Writer : Output {
 public:
  PlistData run(const PlistValue& root) {
    if (root.isNull()) return {};
    // Record lists are uniform, so the first element of each array tells the size well
    // enough to allocate once instead of growing through many copies.
    const std::size_t estimate = std::min<std::size_t>(estimateObjects(root), std::size_t{1} << 26);
    objects_.reserve(estimate);
    refs_.reserve(estimate);
    out_.reserve(estimate * 6 + 64);
    add(root);
    refSize_ = bytesFor(objects_.size());  // readers want the count itself to fit
    out_.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    std::vector<std::uint64_t> offsets;
    offsets.reserve(objects_.size());
    for (const Object& o : objects_) {
      offsets.push_back(out_.size());
      write(o);
    }
    return finish(offsets);
  }

 private:
  enum class Kind : std::uint8_t { Value, Key };
  // Kept small: a long list makes millions of these.
  struct Object {
    const void* item;  // a PlistValue, or (kind Key) a dictionary key's std::string
    std::uint32_t refsBegin;
    std::uint32_t refsCount;  // kKeyObject for a key
  };
  static constexpr std::uint32_t kKeyObject = 0xFFFFFFFF;

  static std::size_t estimateObjects(const PlistValue& v) {
    if (auto a = v.asArray()) return 1 + (a->empty() ? 0 : a->size() * estimateObjects(a->front()));
    if (auto d = v.asDictionary()) {
      std::size_t n = 1;
      for (const auto& entry : *d) n += 1 + estimateObjects(entry.second);
      return n;
    }
    return 1;
  }

  std::uint32_t newObject(Kind kind, const void* item) {
    objects_.push_back({item, 0, kind == Kind::Key ? kKeyObject : 0});
    return static_cast<std::uint32_t>(objects_.size() - 1);
  }

  template <class Map, class K>
  std::uint32_t shared(Map& map, const K& key, Kind kind, const void* item) {
    if (map.size() >= kMaxShared) {
      auto it = map.find(key);
      return it != map.end() ? it->second : newObject(kind, item);
    }
    auto [it, inserted] = map.try_emplace(key, static_cast<std::uint32_t>(objects_.size()));
    if (inserted) newObject(kind, item);
    return it->second;
  }

  std::uint32_t addKey(const std::string& key) { return shared(strings_, std::string_view(key), Kind::Key, &key); }

  std::uint32_t add(const PlistValue& v) {
    if (auto i = v.asInteger()) return shared(integers_, *i, Kind::Value, &v);
    if (auto d = v.asReal()) return shared(reals_, std::bit_cast<std::uint64_t>(*d), Kind::Value, &v);
    if (auto b = v.asBool()) return shared(booleans_, *b, Kind::Value, &v);
    if (auto s = v.asString()) return shared(strings_, std::string_view(*s), Kind::Value, &v);
    if (auto t = v.asDate()) {
      return shared(dates_, std::bit_cast<std::uint64_t>(t->secondsSinceReferenceDate), Kind::Value, &v);
    }
    if (v.isData() || v.isUid()) return newObject(Kind::Value, &v);
    const std::uint32_t index = newObject(Kind::Value, &v);
    if (auto a = v.asArray()) {
      std::size_t n = 0;
      for (const PlistValue& item : *a) n += !item.isNull();
      const std::size_t begin = reserveRefs(index, n);
      for (const PlistValue& item : *a) {
        if (item.isNull()) continue;
        const std::uint32_t child = add(item);  // may grow objects_ and refs_
        refs_[begin + objects_[index].refsCount++] = child;
      }
    } else if (auto d = v.asDictionary()) {
      std::size_t n = 0;
      for (const auto& entry : *d) n += !entry.second.isNull();
      const std::size_t begin = reserveRefs(index, 2 * n);
      std::size_t i = 0;
      for (const auto& [key, item] : *d) {
        if (item.isNull()) continue;
        const std::uint32_t keyRef = addKey(key);
        const std::uint32_t valueRef = add(item);
        refs_[begin + i] = keyRef;
        refs_[begin + n + i] = valueRef;
        ++i;
      }
      objects_[index].refsCount = static_cast<std::uint32_t>(2 * n);
    }
    return index;
  }

  std::size_t reserveRefs(std::uint32_t index, std::size_t n) {
    const std::size_t begin = refs_.size();
    refs_.resize(begin + n);
    objects_[index].refsBegin = static_cast<std::uint32_t>(begin);
    return begin;
  }

  void write(const Object& o) {
    if (o.refsCount == kKeyObject) {
      putText(*static_cast<const std::string*>(o.item));
      return;
    }
    const PlistValue& v = *static_cast<const PlistValue*>(o.item);
    if (auto i = v.asInteger()) {
      putInteger(*i);
    } else if (auto d = v.asReal()) {
      putDouble(0x23, *d);
    } else if (auto b = v.asBool()) {
      out_.push_back(*b ? 0x09 : 0x08);
    } else if (auto s = v.asString()) {
      putText(*s);
    } else if (auto data = v.asData()) {
      putMarker(0x40, data->size());
      out_.insert(out_.end(), data->begin(), data->end());
    } else if (auto t = v.asDate()) {
      putDouble(0x33, t->secondsSinceReferenceDate);
    } else if (auto u = v.asUid()) {
      const unsigned n = bytesFor(u->value);
      out_.push_back(static_cast<std::uint8_t>(0x80 | (n - 1)));
      putBigEndian(u->value, n);
    } else {
      const bool dict = v.isDictionary();
      putMarker(dict ? 0xD0 : 0xA0, dict ? o.refsCount / 2 : o.refsCount);
      putRefs(refs_.data() + o.refsBegin, o.refsCount);
    }
  }

  std::vector<Object> objects_;
  std::vector<std::uint32_t> refs_;
  std::unordered_map<std::int64_t, std::uint32_t> integers_;
  std::unordered_map<std::uint64_t, std::uint32_t> reals_;
  std::unordered_map<std::uint64_t, std::uint32_t> dates_;
  std::unordered_map<bool, std::uint32_t> booleans_;
  std::unordered_map<std::string_view, std::uint32_t> strings_;
};

// Writes a flat dictionary (a record's fields) in one pass, into a buffer kept from one record to
// the next, and returns a copy of the exact size: nothing else is allocated once warm. Its
// objects come in the order and are shared the way Writer makes them, so the bytes are equal.
// With a record's few dozen objects every reference takes one byte and each object's place is
// known as it is found; an equal earlier value is found by looking through those of its kind,
// most new ones passed over at once by a filter of the values seen (texts by their lengths). The
// most bytes the entries can take is made room for before the first is written, so that the pass
// writes through a pointer of its own, never checking for room nor reading its place back from
// the writer after each byte. A dictionary of more objects, long lists mostly, is left to
// FieldWriter (run is then false).
class FlatWriter {
 public:
  struct Entry {
    std::string_view key;
    bool asciiKey;
    PlistField::Kind kind;
    const void* value;
  };

  // `entryAt(i)` is the i-th of the `n` entries, sorted by key.
  template <class EntryAt>
  bool run(std::size_t n, EntryAt&& entryAt, PlistData& bytes) {
    if (1 + 2 * n > kMostObjects) return false;
    std::size_t most = kMostAround + 2 * n;
    for (std::size_t i = 0; i < n; ++i) {
      const Entry entry = entryAt(i);
      const std::size_t value = mostBytes(entry);
      if (value == kTooMany) return false;
      most += kMostMarker + 2 * entry.key.size() + value;
    }
    Pass pass(room(most), found_, units_);
    pass.newObject();
    pass.marker(0xD0, n);
    // The dictionary's references, filled in as its objects are found.
    std::uint8_t* const refs = pass.skip(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
      const Entry entry = entryAt(i);
      const std::uint8_t keyRef = pass.key(entry);
      const std::uint8_t valueRef = pass.add(entry, 2 * (n - 1 - i));
      if (valueRef == kNone) return false;
      refs[i] = keyRef;
      refs[n + i] = valueRef;
    }
    pass.finish(bytes);
    return true;
  }

  // A value that holds no others (nor a UID, which only archives hold, nor a text or data of
  // more than a few pages, which would leave the buffer large), written alone, as the save writes
  // most of its values; false for any other.
  bool runAlone(const PlistValue& value, PlistData& bytes) {
    const std::string* string = value.asString();
    const PlistData* data = value.asData();
    if ((string && string->size() > kMostAloneBytes) || (data && data->size() > kMostAloneBytes)) return false;
    Pass pass(room(kMostAround + kMostMarker + 2 * kMostAloneBytes), found_, units_);
    if (data) {
      pass.newData(*data);
    } else if (pass.value(value) == kNone) {
      return false;
    }
    pass.finish(bytes);
    return true;
  }

  // An array of texts, numbers, Booleans and dates (the save's lists of lines and of counts),
  // while its objects fit references of one byte; false for any other, as one holding data.
  bool runArray(const PlistArray& items, PlistData& bytes) {
    if (1 + items.size() > kMostObjects) return false;
    std::size_t most = kMostAround + kMostMarker + items.size();
    for (const PlistValue& item : items) {
      if (const std::string* text = item.asString()) {
        most += kMostMarker + 2 * text->size();
      } else if (item.asInteger() || item.asReal() || item.asBool() || item.asDate()) {
        most += kMostNumber;
      } else {
        return false;
      }
    }
    Pass pass(room(most), found_, units_);
    pass.newObject();
    pass.marker(0xA0, items.size());
    std::uint8_t* const refs = pass.skip(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) refs[i] = pass.value(items[i]);
    pass.finish(bytes);
    return true;
  }

 private:
  // Objects a reference of one byte reaches, within the limit on the values of a kind remembered.
  static constexpr std::size_t kMostObjects = 128;
  static constexpr std::uint8_t kNone = 0xFF;
  static constexpr std::size_t kNumberKinds = 3;  // integers, reals, dates
  static constexpr std::size_t kMostAloneBytes = 4096;
  // The most bytes a marker takes with its length, a number, and the header, offset table and
  // trailer of a dictionary of the most objects.
  static constexpr std::size_t kMostMarker = 10;
  static constexpr std::size_t kMostNumber = 9;
  static constexpr std::size_t kMostAround = 8 + kMostMarker + kMostObjects * 8 + 32;
  static constexpr std::size_t kTooMany = ~std::size_t{0};

  // The most bytes an entry's value writes (a text as UTF-16 at most twice its UTF-8), or
  // kTooMany for a list whose items alone pass the objects one byte reaches.
  static std::size_t mostBytes(const Entry& entry) {
    const auto list = [](std::size_t count, std::size_t each) {
      return count >= kMostObjects ? kTooMany : kMostMarker + count * (1 + each);
    };
    switch (entry.kind) {
      case PlistField::Kind::Boolean:
        return 1;
      case PlistField::Kind::Text:
        return kMostMarker + 2 * static_cast<const std::string*>(entry.value)->size();
      case PlistField::Kind::IntegerList:
        return list(static_cast<const std::vector<std::int64_t>*>(entry.value)->size(), kMostNumber);
      case PlistField::Kind::RealList:
        return list(static_cast<const std::vector<double>*>(entry.value)->size(), kMostNumber);
      case PlistField::Kind::TextList: {
        const auto& texts = *static_cast<const std::vector<std::string>*>(entry.value);
        std::size_t most = list(texts.size(), kMostMarker);
        if (most == kTooMany) return kTooMany;
        for (const std::string& text : texts) most += 2 * text.size();
        return most;
      }
      default:
        return kMostNumber;
    }
  }

  // Room for `n` bytes at the start of the buffer, which only grows.
  std::uint8_t* room(std::size_t n) {
    if (n > buffer_.size()) [[unlikely]]
      grow(n);
    return buffer_.data();
  }
  [[gnu::noinline]] void grow(std::size_t n) { buffer_.resize(std::max(2 * buffer_.size(), n + 256)); }

  // A text found, kept without constructing anything.
  struct Text {
    const char* data;
    std::size_t size;
    std::uint8_t ref;
    bool is(std::string_view s) const { return s.size() == size && std::memcmp(s.data(), data, size) == 0; }
  };

  // The objects' places and the values found so far, by kind, of one pass: kept apart from the
  // pass's place and counts, so that those stay in registers while bytes are written.
  struct Found {
    std::size_t offsets[kMostObjects];
    Text keys[kMostObjects];
    Text texts[kMostObjects];
    std::uint64_t numberBits[kNumberKinds][kMostObjects];
    std::uint8_t numberRefs[kNumberKinds][kMostObjects];
    std::uint64_t filters[kNumberKinds][4];
  };

  // One dictionary or value written: what has been found so far, and where the next byte goes.
  class Pass {
   public:
    Pass(std::uint8_t* start, Found& found, std::vector<char16_t>& units)
        : start_(start), at_(start + 8), found_(found), units_(units) {
      std::memcpy(start, "bplist00", 8);
      for (auto& kind : found.filters)
        for (std::uint64_t& word : kind) word = 0;
    }

    [[gnu::always_inline]] std::uint8_t newObject() {
      found_.offsets[objects_] = static_cast<std::size_t>(at_ - start_);
      return static_cast<std::uint8_t>(objects_++);
    }

    [[gnu::always_inline]] std::uint8_t* skip(std::size_t n) {
      std::uint8_t* at = at_;
      at_ += n;
      return at;
    }

    // Its marker and one, two, four or eight bytes (a negative's in eight), written in place:
    // a pass writes one for most of its numbers and for every long length.
    [[gnu::always_inline]] void integer(std::uint64_t bits) {
      if (bits <= 0xFF) {
        at_[0] = 0x10;
        at_[1] = static_cast<std::uint8_t>(bits);
        at_ += 2;
      } else if (bits <= 0xFFFF) {
        at_[0] = 0x11;
        put16(at_ + 1, bits);
        at_ += 3;
      } else if (bits <= 0xFFFFFFFF) {
        at_[0] = 0x12;
        const std::uint32_t be = __builtin_bswap32(static_cast<std::uint32_t>(bits));
        std::memcpy(at_ + 1, &be, 4);
        at_ += 5;
      } else {
        at_[0] = 0x13;
        put64(at_ + 1, bits);
        at_ += 9;
      }
    }

    [[gnu::always_inline]] void marker(std::uint8_t kind, std::size_t length) {
      if (length < 15) {
        *at_++ = static_cast<std::uint8_t>(kind | length);
        return;
      }
      *at_++ = kind | 0x0F;
      integer(length);
    }

    // A key shares the object of an equal text value before it; keys are distinct.
    [[gnu::always_inline]] std::uint8_t key(const Entry& entry) {
      const std::uint64_t length = lengthBit(entry.key.size());
      if (textLengths_ & length) {
        for (std::size_t k = 0; k < texts_; ++k)
          if (found_.texts[k].is(entry.key)) return found_.texts[k].ref;
      }
      const std::uint8_t ref = entry.asciiKey ? newAscii(entry.key) : newText(entry.key);
      found_.keys[keys_++] = Text{entry.key.data(), entry.key.size(), ref};
      keyLengths_ |= length;
      return ref;
    }

    // A text value shares the object of an equal text value or key before it.
    [[gnu::always_inline]] std::uint8_t text(std::string_view s) {
      const std::uint64_t length = lengthBit(s.size());
      if (textLengths_ & length) {
        for (std::size_t k = 0; k < texts_; ++k)
          if (found_.texts[k].is(s)) return found_.texts[k].ref;
      }
      if (keyLengths_ & length) {
        for (std::size_t k = 0; k < keys_; ++k)
          if (found_.keys[k].is(s)) return found_.keys[k].ref;
      }
      const std::uint8_t ref = newText(s);
      found_.texts[texts_++] = Text{s.data(), s.size(), ref};
      textLengths_ |= length;
      return ref;
    }

    [[gnu::always_inline]] std::uint8_t newAscii(std::string_view s) {
      const std::uint8_t ref = newObject();
      marker(0x50, s.size());
      copy(s.data(), s.size());
      return ref;
    }

    [[gnu::always_inline]] void copy(const void* from, std::size_t n) {
      copySmall(at_, static_cast<const std::uint8_t*>(from), n);
      at_ += n;
    }

    // ASCII texts as bytes, others as UTF-16; ill-formed UTF-8 becomes U+FFFD.
    [[gnu::always_inline]] std::uint8_t newText(std::string_view s) {
      const std::size_t ascii = asciiPrefix(s);
      if (ascii == s.size()) [[likely]]
        return newAscii(s);
      units_.assign(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(ascii));
      appendUtf16(s, ascii, units_);
      const std::uint8_t ref = newObject();
      marker(0x60, units_.size());
      for (char16_t u : units_) {
        put16(at_, u);
        at_ += 2;
      }
      return ref;
    }

    [[gnu::always_inline]] void newData(const PlistData& data) {
      newObject();
      marker(0x40, data.size());
      copy(data.data(), data.size());
    }

    // kind 0 integers, 1 reals (marker 0x23), 2 dates (0x33).
    [[gnu::always_inline]] std::uint8_t number(std::size_t kind, std::uint64_t bits) {
      const std::uint64_t spot = (bits * 0x9E3779B97F4A7C15ULL) >> 56;
      std::uint64_t& filter = found_.filters[kind][spot >> 6];
      const std::uint64_t bit = std::uint64_t{1} << (spot & 63);
      if (filter & bit) {
        for (std::size_t k = 0; k < numbers_[kind]; ++k)
          if (found_.numberBits[kind][k] == bits) return found_.numberRefs[kind][k];
      }
      filter |= bit;
      const std::uint8_t ref = newObject();
      found_.numberBits[kind][numbers_[kind]] = bits;
      found_.numberRefs[kind][numbers_[kind]++] = ref;
      if (kind == 0) {
        integer(bits);
      } else {
        *at_ = kind == 1 ? 0x23 : 0x33;
        put64(at_ + 1, bits);
        at_ += 9;
      }
      return ref;
    }

    [[gnu::always_inline]] std::uint8_t boolean(bool value) {
      std::uint8_t& ref = booleans_[value ? 1 : 0];
      if (ref == kNone) {
        ref = newObject();
        *at_++ = value ? 0x09 : 0x08;
      }
      return ref;
    }

    // A text, a number, a Boolean or a date; kNone for any other value.
    std::uint8_t value(const PlistValue& v) {
      if (const std::int64_t* i = v.asInteger()) return number(0, static_cast<std::uint64_t>(*i));
      if (const double* d = v.asReal()) return number(1, std::bit_cast<std::uint64_t>(*d));
      if (const bool* b = v.asBool()) return boolean(*b);
      if (const PlistDate* t = v.asDate()) return number(2, std::bit_cast<std::uint64_t>(t->secondsSinceReferenceDate));
      if (const std::string* text = v.asString()) return this->text(*text);
      return kNone;
    }

    // An entry's value; kNone when a list would take objects past those one byte reaches, the
    // fields after it (`later`) taking at most that many more but for their lists.
    [[gnu::always_inline]] std::uint8_t add(const Entry& entry, std::size_t later) {
      const void* value = entry.value;
      switch (entry.kind) {
        case PlistField::Kind::Integer:
          return number(0, static_cast<std::uint64_t>(*static_cast<const std::int64_t*>(value)));
        case PlistField::Kind::Real:
          return number(1, std::bit_cast<std::uint64_t>(*static_cast<const double*>(value)));
        case PlistField::Kind::Boolean:
          return boolean(*static_cast<const bool*>(value));
        case PlistField::Kind::Date:
          return number(2, std::bit_cast<std::uint64_t>(static_cast<const PlistDate*>(value)->secondsSinceReferenceDate));
        case PlistField::Kind::Text:
          return text(*static_cast<const std::string*>(value));
        case PlistField::Kind::IntegerList:
          return array(*static_cast<const std::vector<std::int64_t>*>(value), later,
                       [&](std::int64_t v) __attribute__((always_inline)) { return number(0, static_cast<std::uint64_t>(v)); });
        case PlistField::Kind::RealList:
          return array(*static_cast<const std::vector<double>*>(value), later,
                       [&](double v) __attribute__((always_inline)) { return number(1, std::bit_cast<std::uint64_t>(v)); });
        case PlistField::Kind::TextList:
          return array(*static_cast<const std::vector<std::string>*>(value), later,
                       [&](const std::string& v) __attribute__((always_inline)) { return text(v); });
      }
      return 0;
    }

    // After the objects, the top one the first: the offset table, and the trailer (six unused
    // bytes, the two sizes, the object count, the top object (0) and where the table starts).
    [[gnu::always_inline]] void finish(PlistData& bytes) {
      const std::size_t tableOffset = static_cast<std::size_t>(at_ - start_);
      const unsigned offsetSize = bytesFor(tableOffset);
      if (offsetSize == 1) {
        for (std::size_t k = 0; k < objects_; ++k) *at_++ = static_cast<std::uint8_t>(found_.offsets[k]);
      } else if (offsetSize == 2) {
        for (std::size_t k = 0; k < objects_; ++k, at_ += 2) put16(at_, found_.offsets[k]);
      } else {
        for (std::size_t k = 0; k < objects_; ++k, at_ += offsetSize) storeBigEndian(at_, found_.offsets[k], offsetSize);
      }
      std::memset(at_, 0, 32);
      at_[6] = static_cast<std::uint8_t>(offsetSize);
      at_[7] = 1;
      put64(at_ + 8, objects_);
      put64(at_ + 24, tableOffset);
      at_ += 32;
      bytes.assign(start_, at_);
    }

   private:
    static std::uint64_t lengthBit(std::size_t length) { return std::uint64_t{1} << (length & 63); }

    // `v`'s last two or all eight bytes, the most significant first.
    [[gnu::always_inline]] static void put16(std::uint8_t* at, std::uint64_t v) {
      const std::uint16_t be = __builtin_bswap16(static_cast<std::uint16_t>(v));
      std::memcpy(at, &be, 2);
    }
    [[gnu::always_inline]] static void put64(std::uint8_t* at, std::uint64_t v) {
      const std::uint64_t be = __builtin_bswap64(v);
      std::memcpy(at, &be, 8);
    }

    template <class T, class AddItem>
    [[gnu::always_inline]] std::uint8_t array(const std::vector<T>& items, std::size_t later, AddItem&& addItem) {
      if (objects_ + 1 + items.size() + later > kMostObjects) return kNone;
      const std::uint8_t ref = newObject();
      marker(0xA0, items.size());
      std::uint8_t* const refs = skip(items.size());
      for (std::size_t i = 0; i < items.size(); ++i) refs[i] = addItem(items[i]);
      return ref;
    }

    std::uint8_t* const start_;
    std::uint8_t* at_;
    Found& found_;
    std::vector<char16_t>& units_;
    std::size_t objects_ = 0;
    std::size_t keys_ = 0;
    std::uint64_t keyLengths_ = 0;  // a bit for each key's length, modulo 64
    std::size_t texts_ = 0;
    std::uint64_t textLengths_ = 0;
    std::size_t numbers_[kNumberKinds] = {};
    std::uint8_t booleans_[2] = {kNone, kNone};
  };

  std::vector<std::uint8_t> buffer_;
  Found found_;
  std::vector<char16_t> units_;
};

// Writes a dictionary with long lists straight from its fields: the same objects, in the same
// order and shared the same way as Writer makes of the dictionary built from them, so the
// bytes are equal, without building the dictionary, its shared values found through a table.
// The writer is reused (one per thread).
class FieldWriter : Output {
 public:
  PlistData run(std::span<const PlistField> fields) {
    objects_.clear();
    refs_.clear();
    std::size_t bound = 1 + 2 * fields.size();
    for (const PlistField& field : fields) bound += listSize(field);
    prepareTable(bound);
    for (auto& count : sharedCounts_) count = 0;

    objects_.push_back({Kind::Dictionary, 0, {}, 0, static_cast<std::uint32_t>(2 * fields.size())});
    refs_.resize(2 * fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const PlistField& field = fields[i];
      refs_[i] = shared(Kind::Text, 0, field.key);
      refs_[fields.size() + i] = add(field);
    }

    refSize_ = bytesFor(objects_.size());
    out_.clear();
    out_.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    offsets_.clear();
    for (const Object& o : objects_) {
      offsets_.push_back(out_.size());
      write(o);
    }
    PlistData bytes = finish(offsets_);
    out_.reserve(bytes.size());  // finish moved the buffer out
    return bytes;
  }

 private:
  enum class Kind : std::uint8_t { Integer, Real, Boolean, Date, Text, Array, Dictionary };
  static constexpr std::size_t kSharedKinds = 5;  // the kinds before Array are shared

  struct Object {
    Kind kind;
    std::uint64_t bits;  // the integer, the double's bits, or the Boolean
    std::string_view text;
    std::uint32_t refsBegin;
    std::uint32_t refsCount;
  };

  static std::size_t listSize(const PlistField& field) {
    switch (field.kind) {
      case PlistField::Kind::IntegerList:
        return static_cast<const std::vector<std::int64_t>*>(field.value)->size();
      case PlistField::Kind::RealList:
        return static_cast<const std::vector<double>*>(field.value)->size();
      case PlistField::Kind::TextList:
        return static_cast<const std::vector<std::string>*>(field.value)->size();
      default:
        return 0;
    }
  }

  std::uint32_t add(const PlistField& field) {
    switch (field.kind) {
      case PlistField::Kind::Integer:
        return shared(Kind::Integer,
                      static_cast<std::uint64_t>(*static_cast<const std::int64_t*>(field.value)), {});
      case PlistField::Kind::Real:
        return shared(Kind::Real, std::bit_cast<std::uint64_t>(*static_cast<const double*>(field.value)), {});
      case PlistField::Kind::Boolean:
        return shared(Kind::Boolean, *static_cast<const bool*>(field.value) ? 1 : 0, {});
      case PlistField::Kind::Date:
        return shared(Kind::Date,
                      std::bit_cast<std::uint64_t>(
                          static_cast<const PlistDate*>(field.value)->secondsSinceReferenceDate),
                      {});
      case PlistField::Kind::Text:
        return shared(Kind::Text, 0, *static_cast<const std::string*>(field.value));
      case PlistField::Kind::IntegerList:
        return array(*static_cast<const std::vector<std::int64_t>*>(field.value), [&](std::int64_t v) {
          return shared(Kind::Integer, static_cast<std::uint64_t>(v), {});
        });
      case PlistField::Kind::RealList:
        return array(*static_cast<const std::vector<double>*>(field.value),
                     [&](double v) { return shared(Kind::Real, std::bit_cast<std::uint64_t>(v), {}); });
      case PlistField::Kind::TextList:
        return array(*static_cast<const std::vector<std::string>*>(field.value),
                     [&](const std::string& v) { return shared(Kind::Text, 0, v); });
    }
    return 0;
  }

  template <class T, class AddItem>
  std::uint32_t array(const std::vector<T>& items, AddItem&& addItem) {
    const auto index = static_cast<std::uint32_t>(objects_.size());
    const auto begin = static_cast<std::uint32_t>(refs_.size());
    objects_.push_back({Kind::Array, 0, {}, begin, static_cast<std::uint32_t>(items.size())});
    refs_.resize(begin + items.size());
    for (std::size_t i = 0; i < items.size(); ++i) refs_[begin + i] = addItem(items[i]);
    return index;
  }

  // An open-addressing table of the shared objects, sized for the record at hand.
  void prepareTable(std::size_t objects) {
    std::size_t capacity = 64;
    while (capacity < 2 * objects) capacity *= 2;
    table_.assign(capacity, 0);
    mask_ = capacity - 1;
  }

  static std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
  }

  std::uint32_t shared(Kind kind, std::uint64_t bits, std::string_view text) {
    const std::uint64_t hash = mix((kind == Kind::Text ? std::hash<std::string_view>{}(text) : bits) * 8 +
                                   static_cast<std::uint64_t>(kind));
    std::size_t slot = hash & mask_;
    for (; table_[slot] != 0; slot = (slot + 1) & mask_) {
      const Object& o = objects_[table_[slot] - 1];
      if (o.kind == kind && o.bits == bits && o.text == text) return table_[slot] - 1;
    }
    const auto index = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back({kind, bits, text, 0, 0});
    // Past the limit a value is still found among those remembered, but no longer remembered.
    std::size_t& count = sharedCounts_[static_cast<std::size_t>(kind)];
    if (count < kMaxShared) {
      table_[slot] = index + 1;
      ++count;
    }
    return index;
  }

  void write(const Object& o) {
    switch (o.kind) {
      case Kind::Integer:
        putInteger(static_cast<std::int64_t>(o.bits));
        break;
      case Kind::Real:
        putDouble(0x23, std::bit_cast<double>(o.bits));
        break;
      case Kind::Boolean:
        out_.push_back(o.bits != 0 ? 0x09 : 0x08);
        break;
      case Kind::Date:
        putDouble(0x33, std::bit_cast<double>(o.bits));
        break;
      case Kind::Text:
        putText(o.text);
        break;
      case Kind::Array:
        putMarker(0xA0, o.refsCount);
        putRefs(refs_.data() + o.refsBegin, o.refsCount);
        break;
      case Kind::Dictionary:
        putMarker(0xD0, o.refsCount / 2);
        putRefs(refs_.data() + o.refsBegin, o.refsCount);
        break;
    }
  }

  std::vector<Object> objects_;
  std::vector<std::uint32_t> refs_;
  std::vector<std::uint32_t> table_;  // object index + 1; 0 is an empty slot
  std::size_t mask_ = 0;
  std::size_t sharedCounts_[kSharedKinds] = {};
  std::vector<std::uint64_t> offsets_;
};

// The array of (integer, data) pairs, one object each, nothing shared.
class PairsWriter : Output {
 public:
  PlistData run(std::span<const std::pair<std::size_t, PlistData>> pairs) {
    const std::size_t objects = 1 + 2 * pairs.size();
    std::size_t bytes = 64 + 8 * objects;
    for (const auto& pair : pairs) bytes += pair.second.size();
    out_.reserve(bytes);
    refSize_ = bytesFor(objects);
    out_.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    std::vector<std::uint64_t> offsets;
    offsets.reserve(objects);
    offsets.push_back(out_.size());
    putMarker(0xA0, 2 * pairs.size());
    for (std::size_t ref = 1; ref < objects; ++ref) putBigEndian(ref, refSize_);
    for (const auto& [index, data] : pairs) {
      offsets.push_back(out_.size());
      putInteger(static_cast<std::int64_t>(index));
      offsets.push_back(out_.size());
      putMarker(0x40, data.size());
      out_.insert(out_.end(), data.begin(), data.end());
    }
    return finish(offsets);
  }
};

// One per thread, reused: its buffer is kept from one call to the next.
FlatWriter& flatWriter() {
  thread_local FlatWriter writer;
  return writer;
}

// The same for the table writer, which takes what the flat one cannot.
FieldWriter& fieldWriter() {
  thread_local FieldWriter writer;
  return writer;
}

}  // namespace

PlistData writeBinaryPlistValue(const PlistValue& value) {
  if (PlistData bytes; flatWriter().runAlone(value, bytes)) return bytes;
  if (const PlistArray* array = value.asArray()) {
    if (PlistData bytes; flatWriter().runArray(*array, bytes)) return bytes;
  }
  return Writer().run(value);
}

PlistData writeBinaryPlistPairs(std::span<const std::pair<std::size_t, PlistData>> pairs) {
  return PairsWriter().run(pairs);
}

PlistData writeBinaryPlistDictionary(std::span<const PlistField> fields) {
  const auto entryAt = [&](std::size_t i) {
    const std::string_view key = fields[i].key;
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return FlatWriter::Entry{key, ascii, fields[i].kind, fields[i].value};
  };
  if (PlistData bytes; flatWriter().run(fields.size(), entryAt, bytes)) return bytes;
  return fieldWriter().run(fields);
}

PlistData writeBinaryPlistRecord(std::span<const PlistFieldSlot> fields, const void* record) {
  const auto* start = static_cast<const std::byte*>(record);
  const auto entryAt = [&](std::size_t i) {
    const PlistFieldSlot& slot = fields[i];
    return FlatWriter::Entry{{slot.key, slot.keyLength}, true, slot.kind, start + slot.offset};
  };
  if (PlistData bytes; flatWriter().run(fields.size(), entryAt, bytes)) return bytes;
  std::vector<PlistField> values(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) values[i] = {fields[i].key, fields[i].kind, start + fields[i].offset};
  return fieldWriter().run(values);
}

}  // namespace lumora
