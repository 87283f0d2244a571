#include "platform/foundation/BinaryPlistWriter.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/foundation/BinaryPlistOutput.hpp"
#include "platform/foundation/SmallCopy.hpp"

namespace lumora::plist_writing {
namespace {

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

// One per thread, reused: its buffer is kept from one call to the next.
FlatWriter& flatWriter() {
  thread_local FlatWriter writer;
  return writer;
}

}  // namespace
}  // namespace lumora::plist_writing

namespace lumora {

PlistData writeBinaryPlistValue(const PlistValue& value) {
  if (PlistData bytes; plist_writing::flatWriter().runAlone(value, bytes)) return bytes;
  if (const PlistArray* array = value.asArray()) {
    if (PlistData bytes; plist_writing::flatWriter().runArray(*array, bytes)) return bytes;
  }
  return plist_writing::writeValueObjects(value);
}

PlistData writeBinaryPlistPairs(std::span<const std::pair<std::size_t, PlistData>> pairs) {
  return plist_writing::writePairObjects(pairs);
}

PlistData writeBinaryPlistDictionary(std::span<const PlistField> fields) {
  const auto entryAt = [&](std::size_t i) {
    const std::string_view key = fields[i].key;
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return plist_writing::FlatWriter::Entry{key, ascii, fields[i].kind, fields[i].value};
  };
  if (PlistData bytes; plist_writing::flatWriter().run(fields.size(), entryAt, bytes)) return bytes;
  return plist_writing::writeFieldObjects(fields);
}

PlistData writeBinaryPlistRecord(std::span<const PlistFieldSlot> fields, const void* record) {
  const auto* start = static_cast<const std::byte*>(record);
  const auto entryAt = [&](std::size_t i) {
    const PlistFieldSlot& slot = fields[i];
    return plist_writing::FlatWriter::Entry{{slot.key, slot.keyLength}, true, slot.kind, start + slot.offset};
  };
  if (PlistData bytes; plist_writing::flatWriter().run(fields.size(), entryAt, bytes)) return bytes;
  std::vector<PlistField> values(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) values[i] = {fields[i].key, fields[i].kind, start + fields[i].offset};
  return plist_writing::writeFieldObjects(values);
}

}  // namespace lumora
