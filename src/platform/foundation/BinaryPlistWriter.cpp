#include "platform/foundation/BinaryPlistWriter.hpp"

#include <algorithm>
#include <bit>
#include <string_view>
#include <unordered_map>

#include "platform/foundation/Utf8.hpp"

namespace lumora {
namespace {

// Writes the "bplist00" form directly: libplist builds a node per value and its
// writer grows worse than linearly, far too slow for the game's long record lists.
class Writer {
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
    const std::uint64_t tableOffset = out_.size();
    const unsigned offsetSize = bytesFor(tableOffset);
    for (std::uint64_t off : offsets) putBigEndian(off, offsetSize);
    out_.insert(out_.end(), 6, 0);
    out_.push_back(static_cast<std::uint8_t>(offsetSize));
    out_.push_back(static_cast<std::uint8_t>(refSize_));
    putBigEndian(objects_.size(), 8);
    putBigEndian(0, 8);  // the top object is the first
    putBigEndian(tableOffset, 8);
    return std::move(out_);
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

  static unsigned bytesFor(std::uint64_t v) {
    if (v <= 0xFF) return 1;
    if (v <= 0xFFFF) return 2;
    if (v <= 0xFFFFFFFF) return 4;
    return 8;
  }

  std::uint32_t newObject(Kind kind, const void* item) {
    objects_.push_back({item, 0, kind == Kind::Key ? kKeyObject : 0});
    return static_cast<std::uint32_t>(objects_.size() - 1);
  }

  // Scalars and texts are shared between their uses, as encoders of this format do;
  // containers never are. Only the first few thousand distinct values of a kind are
  // remembered: repeats (keys, flags, small counts) come early, and a table of every
  // distinct amount in a long list would cost more in cache misses than it saves.
  static constexpr std::size_t kMaxShared = 8192;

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
    if (v.isData()) return newObject(Kind::Value, &v);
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

  void putBigEndian(std::uint64_t v, unsigned n) {
    for (unsigned i = n; i-- > 0;) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }

  void putMarker(std::uint8_t kind, std::uint64_t length) {
    if (length < 15) {
      out_.push_back(static_cast<std::uint8_t>(kind | length));
      return;
    }
    out_.push_back(kind | 0x0F);
    putInteger(static_cast<std::int64_t>(length));
  }

  // Integers of 1, 2 and 4 bytes are unsigned in this format; negatives take 8.
  void putInteger(std::int64_t v) {
    const unsigned n = v < 0 ? 8 : bytesFor(static_cast<std::uint64_t>(v));
    out_.push_back(static_cast<std::uint8_t>(0x10 | std::countr_zero(n)));
    putBigEndian(static_cast<std::uint64_t>(v), n);
  }

  void putDouble(std::uint8_t marker, double d) {
    out_.push_back(marker);
    putBigEndian(std::bit_cast<std::uint64_t>(d), 8);
  }

  // ASCII texts as bytes, others as UTF-16; ill-formed UTF-8 becomes U+FFFD.
  void putText(std::string_view s) {
    bool ascii = true;
    for (char c : s) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
      putMarker(0x50, s.size());
      out_.insert(out_.end(), s.begin(), s.end());
      return;
    }
    units_.clear();
    for (std::size_t i = 0; i < s.size();) {
      char32_t cp = 0xFFFD;
      i += decodeUtf8(s, i, cp);
      if (cp >= 0x10000) {
        units_.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        units_.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        units_.push_back(static_cast<char16_t>(cp));
      }
    }
    putMarker(0x60, units_.size());
    for (char16_t u : units_) putBigEndian(u, 2);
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
    } else {
      const bool dict = v.isDictionary();
      putMarker(dict ? 0xD0 : 0xA0, dict ? o.refsCount / 2 : o.refsCount);
      for (std::size_t k = 0; k < o.refsCount; ++k) putBigEndian(refs_[o.refsBegin + k], refSize_);
    }
  }

  std::vector<Object> objects_;
  std::vector<std::uint32_t> refs_;
  std::unordered_map<std::int64_t, std::uint32_t> integers_;
  std::unordered_map<std::uint64_t, std::uint32_t> reals_;
  std::unordered_map<std::uint64_t, std::uint32_t> dates_;
  std::unordered_map<bool, std::uint32_t> booleans_;
  std::unordered_map<std::string_view, std::uint32_t> strings_;
  std::vector<char16_t> units_;
  unsigned refSize_ = 1;
  PlistData out_;
};

}  // namespace

PlistData writeBinaryPlistValue(const PlistValue& value) { return Writer().run(value); }

}  // namespace lumora
