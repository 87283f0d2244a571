#pragma once

// The changes to single elements of a list, packed. A change names each field once per row (an
// index into the row's names) and keeps each value in a few bytes; a row of changes starts with
// its names, then each change with its position as a step from the one before. A week of a long
// career changes two or three fields of hundreds of records: packed, each change takes about a
// tenth of the bytes a property-list dictionary of it would.
//
// Rows written before this form are a property list, the array [position, change, ...] of each
// change's dictionary as its own property list; they are still read (readChangeRow).

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/SmallCopy.hpp"

namespace lumora::store {

// Numbers as the rows pack them, at `at`, which has room for kMostNumberBytes; each gives the end
// of what it wrote. Small numbers take few bytes, and small ones of either sign (packSigned) too.
constexpr std::size_t kMostNumberBytes = 10;
inline std::uint8_t* packNumber(std::uint8_t* at, std::uint64_t v) {
  while (v >= 0x80) {
    *at++ = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  *at++ = static_cast<std::uint8_t>(v);
  return at;
}
inline std::uint8_t* packSigned(std::uint8_t* at, std::int64_t v) {
  return packNumber(at, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

// What each packed value starts with.
enum Tag : std::uint8_t {
  kInteger = 1,
  kReal,
  kFalse,
  kTrue,
  kText,
  kIntegers,
  kReals,
  kTexts,
  kDate,
  kData,
};

// A real's eight bytes, lowest first: as memory holds it on most machines.
inline std::uint8_t* packReal(std::uint8_t* at, double v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &v, sizeof v);
  } else {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return at + 8;
}

// A number, a Boolean or a date: a field of one of these kinds takes at most kMostScalarBytes, its
// tag and value, which packScalar writes.
inline bool isScalar(PlistField::Kind kind) {
  using Kind = PlistField::Kind;
  return kind == Kind::Integer || kind == Kind::Real || kind == Kind::Boolean || kind == Kind::Date;
}
constexpr std::size_t kMostScalarBytes = 1 + kMostNumberBytes;
inline std::uint8_t* packScalar(std::uint8_t* at, const PlistField& field) {
  using Kind = PlistField::Kind;
  switch (field.kind) {
    case Kind::Integer:
      *at++ = kInteger;
      return packSigned(at, *static_cast<const std::int64_t*>(field.value));
    case Kind::Real:
      *at++ = kReal;
      return packReal(at, *static_cast<const double*>(field.value));
    case Kind::Boolean:
      *at++ = *static_cast<const bool*>(field.value) ? kTrue : kFalse;
      return at;
    case Kind::Date:
      *at++ = kDate;
      return packReal(at, static_cast<const PlistDate*>(field.value)->secondsSinceReferenceDate);
    default:
      return at;
  }
}

// The names of the fields a list's changes have named, in the order first met: a change refers
// to a name by its index here, and a row holds the names as far as the highest index it uses.
class ChangeNames {
 public:
  // A list's changes name few fields: they are looked up one by one.
  std::size_t indexOf(std::string_view name);
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

// The changes to a list's elements not yet folded into them, each position's in the order made.
// Their bytes are kept one after another as they come, each position's linked from its last, so
// that taking a change, asking whether a position has any and dropping a position's cost the same
// however many positions a long career has changed, and a change takes a few bytes more than its
// own: a week takes hundreds of changes over lists of thousands of records, and they are kept
// until the list is next read whole or written whole.
class UnfoldedChanges {
  struct Entry;

 public:
  [[gnu::always_inline]] void add(std::size_t position, std::span<const std::uint8_t> change) {
    if (position >= last_.size() || left_ < change.size() || entryCount_ == entryRoom_ ||
        change.size() >= kNone)
      makeRoom(position, change.size());
    copySmall(free_, change.data(), change.size());
    entry(entryCount_) = Entry{free_, static_cast<std::uint32_t>(change.size()), last_[position]};
    free_ += change.size();
    left_ -= change.size();
    last_[position] = entryCount_++;
    ++live_;
  }
  bool empty() const { return live_ == 0; }
  // 1 when `position` has changes, else 0.
  std::size_t count(std::size_t position) const {
    return position < last_.size() && last_[position] != kNone ? 1 : 0;
  }
  // Past the last position with changes.
  std::size_t end() const { return last_.size(); }
  // The changes to `position` in the order made, into `out`; valid until the next change.
  void changesAt(std::size_t position, std::vector<std::span<const std::uint8_t>>& out) const;
  // Drops the changes to `position`, or to every position from `end` on, or all of them.
  void erase(std::size_t position);
  void eraseFrom(std::size_t end);
  void clear();

  // Changes added in a row, as a week's hundreds to one list are: room made at once for `count`
  // of them, `bytes` in all, to positions below `end`, and what adding them changes kept at hand
  // until the run ends, when the changes hold them as add() would. Nothing else changes them
  // meanwhile.
  class Run {
   public:
    Run(UnfoldedChanges& changes, std::size_t count, std::size_t bytes, std::size_t end) : changes_(changes) {
      changes.reserve(count, bytes, end);
      free_ = changes.free_;
      count_ = changes.entryCount_;
      chunks_ = changes.chunks_.data();
      last_ = changes.last_.data();
    }
    ~Run() {
      changes_.left_ -= static_cast<std::size_t>(free_ - changes_.free_);
      changes_.free_ = free_;
      changes_.live_ += count_ - changes_.entryCount_;
      changes_.entryCount_ = count_;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    [[gnu::always_inline]] void add(std::size_t position, std::span<const std::uint8_t> change) {
      copySmall(free_, change.data(), change.size());
      chunks_[count_ / kChunk][count_ % kChunk] =
          Entry{free_, static_cast<std::uint32_t>(change.size()), last_[position]};
      free_ += change.size();
      last_[position] = count_++;
    }

   private:
    UnfoldedChanges& changes_;
    std::uint8_t* free_;
    std::uint32_t count_;
    const std::unique_ptr<Entry[]>* chunks_;
    std::uint32_t* last_;
  };

 private:
  // Room for a change of `size` bytes to `position`, or std::length_error past the most it holds.
  void makeRoom(std::size_t position, std::size_t size);
  // Room for `count` changes of `bytes` in all to positions below `end`, the same.
  void reserve(std::size_t count, std::size_t bytes, std::size_t end);
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  // The bytes go into blocks of this size that never move, and the entries into blocks of kChunk:
  // growing never copies what is held, nor touches fresh memory for it.
  static constexpr std::size_t kBlock = 16 * 1024;
  struct Entry {
    const std::uint8_t* bytes;
    std::uint32_t size;
    std::uint32_t previous;  // the position's change before this one
  };
  static constexpr std::size_t kChunk = 1024;
  Entry& entry(std::uint32_t at) { return chunks_[at / kChunk][at % kChunk]; }
  const Entry& entry(std::uint32_t at) const { return chunks_[at / kChunk][at % kChunk]; }
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  std::uint8_t* free_ = nullptr;  // the last block's first byte not taken
  std::size_t left_ = 0;          // and how many follow it
  std::vector<std::unique_ptr<Entry[]>> chunks_;
  std::uint32_t entryCount_ = 0;     // the entries made
  std::uint32_t entryRoom_ = 0;      // and the most the chunks hold (never kNone entries)
  std::vector<std::uint32_t> last_;  // by position: its last entry
  std::size_t live_ = 0;             // entries not dropped
};

// Positions of a list, each held once, in the order first added: adding one already held and
// asking for one cost the same however many a long career holds, as each week's commit adds the
// positions of its hundreds of changes, mostly the same as the week before.
class PositionSet {
 public:
  void insert(std::size_t position) {
    if (position >= held_.size()) held_.resize(std::max(position + 1, held_.size() * 2), 0);
    if (held_[position] != 0) return;
    held_[position] = 1;
    positions_.push_back(position);
  }
  // 1 when `position` is held, else 0.
  std::size_t count(std::size_t position) const { return position < held_.size() ? held_[position] : 0; }
  std::vector<std::size_t>::const_iterator begin() const { return positions_.begin(); }
  std::vector<std::size_t>::const_iterator end() const { return positions_.end(); }
  void clear() {
    for (std::size_t position : positions_) held_[position] = 0;
    positions_.clear();
  }

 private:
  std::vector<std::uint8_t> held_;  // by position, 1 when held: a byte each, read without shifts
  std::vector<std::size_t> positions_;
};

// The changes made since the last commit, in the order made, for the commit's change row: their
// bytes one after another in one buffer, each after its position's step from the one before, as
// the row holds them, so that once a long career's first weeks have grown it, taking a change
// allocates nothing and the commit copies them as they are. Each reads as a pair of its position
// and its bytes.
class NewChanges {
  struct Entry;

 public:
  using Change = std::pair<std::size_t, std::span<const std::uint8_t>>;
  class Iterator {
   public:
    Iterator(const NewChanges* changes, std::size_t at) : changes_(changes), at_(at) {}
    Change operator*() const { return changes_->at(at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const NewChanges* changes_;
    std::size_t at_;
  };

  void add(std::size_t position, std::span<const std::uint8_t> change);
  // Room for a change to `position` of at most `most` bytes after the last, to pack it in place;
  // valid until the next change. `take` then takes the first `size` bytes there as that change.
  [[gnu::always_inline]] std::uint8_t* room(std::size_t position, std::size_t most) {
    if (bytes_.size() - used_ < kMostNumberBytes + most)
      bytes_.resize(std::max(used_ + kMostNumberBytes + most, 2 * bytes_.size()));
    std::uint8_t* step = bytes_.data() + used_;
    std::uint8_t* change = packSigned(step, static_cast<std::int64_t>(position - last_));
    pending_ = Entry{position, static_cast<std::size_t>(change - bytes_.data()), 0};
    return change;
  }
  [[gnu::always_inline]] void take(std::size_t size) {
    if (pending_.position >= has_.size()) has_.resize(std::max(pending_.position + 1, has_.size() * 2), 0);
    has_[pending_.position] = 1;
    pending_.size = size;
    entries_.push_back(pending_);
    used_ = pending_.offset + size;
    last_ = pending_.position;
  }
  // Changes taken in a row, as a week's hundreds to one list are: room made at once for `count` of
  // them, each at most `most` bytes, to positions below `end`, and what taking them changes kept
  // at hand until the run ends, when the changes hold them as room() and take() would. Nothing
  // else changes them meanwhile.
  class Run {
   public:
    Run(NewChanges& changes, std::size_t count, std::size_t most, std::size_t end) : changes_(changes) {
      changes.reserve(count, most, end);
      base_ = changes.bytes_.data();
      out_ = base_ + changes.used_;
      last_ = changes.last_;
      has_ = changes.has_.data();
      entry_ = changes.entries_.data() + changes.entries_.size() - count;
    }
    ~Run() {
      changes_.used_ = static_cast<std::size_t>(out_ - base_);
      changes_.last_ = last_;
      changes_.entries_.resize(static_cast<std::size_t>(entry_ - changes_.entries_.data()));
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // Room for the next change, to `position`: packed from the place given, up to `end`, it is
    // taken by take(), which gives its bytes.
    [[gnu::always_inline]] std::uint8_t* room(std::size_t position) {
      position_ = position;
      return packSigned(out_, static_cast<std::int64_t>(position - last_));
    }
    [[gnu::always_inline]] std::span<const std::uint8_t> take(std::uint8_t* change, std::uint8_t* end) {
      has_[position_] = 1;
      *entry_++ =
          Entry{position_, static_cast<std::size_t>(change - base_), static_cast<std::size_t>(end - change)};
      out_ = end;
      last_ = position_;
      return {change, end};
    }

   private:
    NewChanges& changes_;
    std::uint8_t* base_;
    std::uint8_t* out_;
    std::size_t last_;
    std::size_t position_ = 0;
    std::uint8_t* has_;
    Entry* entry_;
  };
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  Change at(std::size_t i) const {
    const Entry& e = entries_[i];
    return {e.position, std::span<const std::uint8_t>(bytes_.data() + e.offset, e.size)};
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, entries_.size()}; }
  // The changes as a row holds them after its names, each after its position's step.
  std::span<const std::uint8_t> stepped() const { return {bytes_.data(), used_}; }
  // Drops the changes to `position`, or to every position from `end` on.
  void erase(std::size_t position);
  void eraseFrom(std::size_t end);
  void clear();

 private:
  struct Entry {
    std::size_t position;
    std::size_t offset;  // of its bytes, after its step
    std::size_t size;
  };
  // The steps and bytes of the changes kept, again, once some were dropped.
  void restep();
  // Room for `count` changes of at most `most` bytes each to positions below `end`, their entries
  // made (blank) at the end of `entries_`.
  void reserve(std::size_t count, std::size_t most, std::size_t end);
  // Taken up to `used_`; the rest is room, kept from commit to commit.
  std::vector<std::uint8_t> bytes_;
  std::size_t used_ = 0;
  std::size_t last_ = 0;  // the last change's position, which the next one steps from
  Entry pending_{};       // the change `room` made room for
  std::vector<Entry> entries_;
  // By position: 1 when it has a change here, so that writing an element whole asks no search (a
  // byte each, set and cleared without shifts).
  std::vector<std::uint8_t> has_;
};

// One change, packed: the fields it sets (by index into the list's ChangeNames), or a change
// that packs into no fields (the bytes it was given, kept as they are). `namesUsed` is raised
// past the highest name index the change uses.
PlistData packChange(std::span<const PlistField> fields, ChangeNames& names, std::size_t& namesUsed);
// The same, put at the end of `out`.
void packChange(std::span<const PlistField> fields, ChangeNames& names, std::size_t& namesUsed,
                PlistData& out);
// The most bytes packing a change of `fields` takes.
std::size_t mostChangeBytes(std::span<const PlistField> fields);
// The change of `fields` (one or more) as packChange packs it, each named by its index in the
// list's ChangeNames (`names`, one for each field, found by the caller), written at `out`, which
// has room for mostChangeBytes(fields); gives the end of what it wrote. A long career's week packs
// hundreds of changes to the same two or three fields, their names found once.
std::uint8_t* packChange(std::span<const PlistField> fields, const std::size_t* names, std::uint8_t* out);
// From a dictionary: packed when each of its values is a number, a Boolean, text, data, a date,
// or an array of numbers alone or of text alone; else nothing.
std::optional<PlistData> packChange(const PlistDictionary& fields, ChangeNames& names,
                                    std::size_t& namesUsed);
// A change kept as the bytes it was given (a dictionary that does not pack, or damage).
PlistData packUnreadChange(const PlistData& bytes);

// A packed change read back: its fields as a dictionary, or (`given`) the bytes it was given.
// Nothing when the bytes are cut short or damaged.
struct ReadChange {
  PlistDictionary fields;
  std::optional<PlistData> given;
  // The change as a dictionary's property list, as it is set aside when it cannot be folded.
  PlistData bytes() const;
};
std::optional<ReadChange> unpackChange(std::span<const std::uint8_t> change,
                                       const std::vector<std::string>& names);

// A row of packed changes: the first `namesUsed` of `names`, then each change with its position.
PlistData writeChangeRow(const std::vector<std::string>& names, std::size_t namesUsed,
                         const NewChanges& changes);

// A row's changes in order, each with its position as stored (which the caller checks against
// the list) and the change. A row of the earlier form (`earlierForm`) gives each change as the
// bytes it held, or none for an entry that held no bytes: `unread` is then that entry's value as
// a property list.
struct RowChange {
  std::int64_t position = 0;
  bool positionIsNumber = true;
  bool earlierForm = false;
  std::optional<ReadChange> change;
  PlistData unread;
};
// Nothing when the row is of neither form, or damaged.
std::optional<std::vector<RowChange>> readChangeRow(std::span<const std::uint8_t> row);

// Whether `bytes` start as a packed row does: the store's salvage tells change rows from
// records by their form when their table is lost.
bool looksLikePackedChangeRow(std::span<const std::uint8_t> bytes);

}  // namespace lumora::store
