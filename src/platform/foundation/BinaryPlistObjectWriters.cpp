/*
 * Serialises property lists to the binary bplist00 format in two passes. First every object is
 * gathered into a flat list with its child references. Then each is written in order, its offset
 * recorded, and Output::finish appends the offset table and trailer. Writer walks a PlistValue
 * tree, FieldWriter writes a flat dictionary of typed fields and lists straight from their storage
 * and reuses its buffers per thread, and PairsWriter lays out an array of integer and data pairs
 * directly. Scalars and texts are shared through per-kind tables up to kMaxShared distinct values,
 * so a repeated value is written once and referenced.
 */
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/BinaryPlistOutput.hpp"

namespace lumora::plist_writing {
namespace {

// Writes the "bplist00" form directly: libplist builds a node per value and its
// writer grows worse than linearly, far too slow for the game's long record lists.
class Writer : Output {
 public:
  PlistData run(const PlistValue& root) {
    // A null root produces no bytes at all, not an empty property list.
    if (root.isNull()) return {};
    // Record lists are uniform, so the first element of each array tells the size well
    // enough to allocate once instead of growing through many copies.
    const std::size_t estimate = std::min<std::size_t>(estimateObjects(root), std::size_t{1} << 26);
    objects_.reserve(estimate);
    refs_.reserve(estimate);
    // The reservation only spares reallocation; out_ keeps its capacity through the assign below
    // and still grows if the guess falls short.
    out_.reserve(estimate * 6 + 64);
    add(root);
    // Every container's references are written at this width, so it can only be chosen once all
    // objects are gathered, e.g. 300 objects need 2-byte references because index 299 exceeds
    // 0xFF.
    refSize_ = bytesFor(objects_.size());  // readers want the count itself to fit
    out_.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    std::vector<std::uint64_t> offsets;
    offsets.reserve(objects_.size());
    // An object's position in objects_ is its offset-table index, so the indices stored in refs_
    // are valid references, and the root, added first, is object 0 as the trailer names it.
    for (const Object& o : objects_) {
      offsets.push_back(out_.size());
      write(o);
    }
    return finish(offsets);
  }

 private:
  // Value objects point at a PlistValue; Key objects point at a dictionary key string, which has
  // no PlistValue of its own.
  enum class Kind : std::uint8_t { Value, Key };
  // Kept small: a long list makes millions of these.
  struct Object {
    const void* item;  // a PlistValue, or (kind Key) a dictionary key's std::string
    // Where this container's children start in refs_.
    std::uint32_t refsBegin;
    std::uint32_t refsCount;  // kKeyObject for a key
  };
  // Marks a key object, so a container's reference count must stay below this value.
  static constexpr std::uint32_t kKeyObject = 0xFFFFFFFF;

  // An array counts as one object plus its length times its first element's count, and a
  // dictionary entry counts its key too, e.g. 1000 dictionaries of 5 scalars estimate 1 + 1000 ×
  // 11 = 11001 before any sharing.
  static std::size_t estimateObjects(const PlistValue& v) {
    if (auto a = v.asArray()) return 1 + (a->empty() ? 0 : a->size() * estimateObjects(a->front()));
    if (auto d = v.asDictionary()) {
      std::size_t n = 1;
      for (const auto& entry : *d) n += 1 + estimateObjects(entry.second);
      return n;
    }
    return 1;
  }

  // Containers start with an empty reference range; reserveRefs fills it in later.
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

  // Keys share the text table with string values, so a key and an equal string become one object;
  // both are written as the same text.
  std::uint32_t addKey(const std::string& key) { return shared(strings_, std::string_view(key), Kind::Key, &key); }

  // Depth first, each container taking its index before its children, so the root is object 0 and
  // the order matches FieldWriter's.
  std::uint32_t add(const PlistValue& v) {
    if (auto i = v.asInteger()) return shared(integers_, *i, Kind::Value, &v);
    // Reals are keyed by their bits, so 0.0 and -0.0 stay separate objects.
    if (auto d = v.asReal()) return shared(reals_, std::bit_cast<std::uint64_t>(*d), Kind::Value, &v);
    if (auto b = v.asBool()) return shared(booleans_, *b, Kind::Value, &v);
    if (auto s = v.asString()) return shared(strings_, std::string_view(*s), Kind::Value, &v);
    if (auto t = v.asDate()) {
      return shared(dates_, std::bit_cast<std::uint64_t>(t->secondsSinceReferenceDate), Kind::Value, &v);
    }
    // Data and UIDs are never shared; each use makes its own object.
    if (v.isData() || v.isUid()) return newObject(Kind::Value, &v);
    const std::uint32_t index = newObject(Kind::Value, &v);
    if (auto a = v.asArray()) {
      std::size_t n = 0;
      // Null items are left out, so they are counted first to size the reference range exactly.
      for (const PlistValue& item : *a) n += !item.isNull();
      const std::size_t begin = reserveRefs(index, n);
      for (const PlistValue& item : *a) {
        if (item.isNull()) continue;
        const std::uint32_t child = add(item);  // may grow objects_ and refs_
        // objects_ is indexed afresh instead of held by reference because the recursive add may
        // reallocate it.
        refs_[begin + objects_[index].refsCount++] = child;
      }
    } else if (auto d = v.asDictionary()) {
      std::size_t n = 0;
      for (const auto& entry : *d) n += !entry.second.isNull();
      // A dictionary's references are all keys and then all values in the same order, e.g. entries
      // a→1, b→2 give [a, b, 1, 2].
      const std::size_t begin = reserveRefs(index, 2 * n);
      std::size_t i = 0;
      for (const auto& [key, item] : *d) {
        if (item.isNull()) continue;
        // Adding the key before its value fixes the object order that FieldWriter reproduces.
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

  // Each container's range is reserved before its children add theirs, so ranges never overlap
  // although refs_ keeps growing.
  std::size_t reserveRefs(std::uint32_t index, std::size_t n) {
    const std::size_t begin = refs_.size();
    refs_.resize(begin + n);
    objects_[index].refsBegin = static_cast<std::uint32_t>(begin);
    return begin;
  }

  // Marker bytes as the format defines them: 0x23 real, 0x33 date, 0x08 and 0x09 false and true,
  // 0x40 data, 0x80 UID, 0xA0 array, 0xD0 dictionary, and texts through putText.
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
      // A UID takes the fewest of 1, 2, 4 or 8 bytes, with that length minus one in the marker,
      // e.g. 300 writes 0x81 and then two bytes.
      const unsigned n = bytesFor(u->value);
      out_.push_back(static_cast<std::uint8_t>(0x80 | (n - 1)));
      putBigEndian(u->value, n);
    } else {
      const bool dict = v.isDictionary();
      // A dictionary's marker counts pairs, which is half its references.
      putMarker(dict ? 0xD0 : 0xA0, dict ? o.refsCount / 2 : o.refsCount);
      putRefs(refs_.data() + o.refsBegin, o.refsCount);
    }
  }

  std::vector<Object> objects_;
  std::vector<std::uint32_t> refs_;
  // One table per kind, so a real and a date with equal bits never meet.
  std::unordered_map<std::int64_t, std::uint32_t> integers_;
  std::unordered_map<std::uint64_t, std::uint32_t> reals_;
  std::unordered_map<std::uint64_t, std::uint32_t> dates_;
  std::unordered_map<bool, std::uint32_t> booleans_;
  // These views point into the value tree and its keys, which must outlive run.
  std::unordered_map<std::string_view, std::uint32_t> strings_;
};

// Writes a dictionary with long lists straight from its fields: the same objects, in the same
// order and shared the same way as Writer makes of the dictionary built from them, so the
// bytes are equal, without building the dictionary, its shared values found through a table.
// The writer is reused (one per thread).
class FieldWriter : Output {
 public:
  PlistData run(std::span<const PlistField> fields) {
    // Clears what the previous call on this thread left; the vectors keep their capacity.
    objects_.clear();
    refs_.clear();
    // An upper bound on objects: the top dictionary, each key and value, and each list item.
    std::size_t bound = 1 + 2 * fields.size();
    for (const PlistField& field : fields) bound += listSize(field);
    prepareTable(bound);
    // The sharing limits start over for each record.
    for (auto& count : sharedCounts_) count = 0;

    // The top dictionary is object 0, with keys at refs_[0, n) and values at refs_[n, 2n).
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
    // Reserving again lets the next record on this thread start with room for one this size.
    out_.reserve(bytes.size());  // finish moved the buffer out
    return bytes;
  }

 private:
  enum class Kind : std::uint8_t { Integer, Real, Boolean, Date, Text, Array, Dictionary };
  static constexpr std::size_t kSharedKinds = 5;  // the kinds before Array are shared

  struct Object {
    Kind kind;
    std::uint64_t bits;  // the integer, the double's bits, or the Boolean
    // Used only by Text objects; it views the field's string, which must outlive run.
    std::string_view text;
    std::uint32_t refsBegin;
    std::uint32_t refsCount;
  };

  // Counts only list items; a scalar field's value is already in the bound.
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
    // The array takes its index before its items, keeping the parent-before-children order Writer
    // uses.
    const auto index = static_cast<std::uint32_t>(objects_.size());
    const auto begin = static_cast<std::uint32_t>(refs_.size());
    objects_.push_back({Kind::Array, 0, {}, begin, static_cast<std::uint32_t>(items.size())});
    // Items are scalars or texts and add no references, so the range reserved here stays whole
    // while they are added.
    refs_.resize(begin + items.size());
    for (std::size_t i = 0; i < items.size(); ++i) refs_[begin + i] = addItem(items[i]);
    return index;
  }

  // An open-addressing table of the shared objects, sized for the record at hand.
  void prepareTable(std::size_t objects) {
    // At least 64 slots and twice the bound, a power of two so mask_ replaces modulo, e.g. a bound
    // of 100 gives 256 slots and the table stays at most half full.
    std::size_t capacity = 64;
    while (capacity < 2 * objects) capacity *= 2;
    table_.assign(capacity, 0);
    mask_ = capacity - 1;
  }

  // Spreads every input bit across the result, so the low bits kept by mask_ still vary.
  static std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
  }

  std::uint32_t shared(Kind kind, std::uint64_t bits, std::string_view text) {
    // The kind is folded into the low bits, so equal bits of different kinds usually land in
    // different slots; the kind check below tells them apart regardless.
    const std::uint64_t hash = mix((kind == Kind::Text ? std::hash<std::string_view>{}(text) : bits) * 8 +
                                   static_cast<std::uint64_t>(kind));
    std::size_t slot = hash & mask_;
    // Linear probing; at most half the slots fill, so an empty slot always ends the search.
    for (; table_[slot] != 0; slot = (slot + 1) & mask_) {
      const Object& o = objects_[table_[slot] - 1];
      // Text entries compare contents; other kinds compare bits, their text being empty.
      if (o.kind == kind && o.bits == bits && o.text == text) return table_[slot] - 1;
    }
    const auto index = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back({kind, bits, text, 0, 0});
    // Past the limit a value is still found among those remembered, but no longer remembered.
    std::size_t& count = sharedCounts_[static_cast<std::size_t>(kind)];
    if (count < kMaxShared) {
      // An object past the limit leaves its slot empty, so later searches still stop there.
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
  // How many values of each shared kind this record has remembered so far.
  std::size_t sharedCounts_[kSharedKinds] = {};
  std::vector<std::uint64_t> offsets_;
};

// The array of (integer, data) pairs, one object each, nothing shared.
class PairsWriter : Output {
 public:
  PlistData run(std::span<const std::pair<std::size_t, PlistData>> pairs) {
    // Object 0 is the array and each pair adds its integer and its data in turn, so the array's
    // references are simply 1 through 2n and can be written before the objects.
    const std::size_t objects = 1 + 2 * pairs.size();
    // An estimate reserved once; out_ still grows if it falls short.
    std::size_t bytes = 64 + 8 * objects;
    for (const auto& pair : pairs) bytes += pair.second.size();
    out_.reserve(bytes);
    refSize_ = bytesFor(objects);
    out_.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    std::vector<std::uint64_t> offsets;
    offsets.reserve(objects);
    offsets.push_back(out_.size());
    // The array holds 2n elements, alternating index and data.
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

// One per thread, reused as the flat writer is: it takes the dictionaries the flat one cannot.
FieldWriter& fieldWriter() {
  // Each thread keeps its own writer, so its buffers and table keep their capacity across calls
  // and are never shared between threads.
  thread_local FieldWriter writer;
  return writer;
}

}  // namespace

PlistData writeValueObjects(const PlistValue& value) {
  // A fresh Writer for each call, since its tables hold views into the value being written.
  return Writer().run(value);
}

PlistData writeFieldObjects(std::span<const PlistField> fields) {
  return fieldWriter().run(fields);
}

PlistData writePairObjects(std::span<const std::pair<std::size_t, PlistData>> pairs) {
  return PairsWriter().run(pairs);
}

}  // namespace lumora::plist_writing
