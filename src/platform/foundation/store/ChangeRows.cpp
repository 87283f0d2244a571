/*
 * Packs single-element changes into compact tagged bytes and reads them back, along with the rows
 * that carry a commit's changes. A change is a field count followed by, for each field, a name
 * index and a tagged value. A count of zero means the change is the length-prefixed bytes it was
 * given. The Input reader fails sticky on cut-short or overlong data, and readValue, readChange,
 * unpackChange and readChangeRow all rest on it. UnfoldedChanges and NewChanges keep changes per
 * position in memory. writeChangeRow copies NewChanges' stepped bytes after the row mark and the
 * names, which is the layout readChangeRow expects.
 */
#include "platform/foundation/store/ChangeRows.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace lumora::store {

namespace {

// A packed row's first bytes; a row of the earlier form starts "bplist".
constexpr std::uint8_t kRowMark[4] = {'l', 'c', 'h', '1'};

// A field's change is written at `at`, which has room for the most it may take, each part giving
// the end of what it wrote: a change of a few numbers is packed without growing a vector byte by
// byte.
std::uint8_t* putBytes(std::uint8_t* at, const void* bytes, std::size_t size) {
  // The length comes first, then the bytes: "ab" becomes 0x02 'a' 'b', three bytes, within the
  // kMostNumberBytes plus size that mostFieldBytes allows.
  at = packNumber(at, size);
  if (size != 0) std::memcpy(at, bytes, size);
  return at + size;
}

std::uint8_t* putText(std::uint8_t* at, std::string_view text) {
  return putBytes(at, text.data(), text.size());
}

// The most a field's tag and value take.
std::size_t mostFieldBytes(const PlistField& field) {
  using Kind = PlistField::Kind;
  // Each case is the tag byte, a count or length of up to kMostNumberBytes, and the most each
  // element can take. Callers size buffers from this before writing in place, so it must never be
  // less than what putField writes.
  switch (field.kind) {
    case Kind::Text:
      return 1 + kMostNumberBytes + static_cast<const std::string*>(field.value)->size();
    case Kind::IntegerList:
      // Each integer is zigzag-packed and may take up to kMostNumberBytes, so the count and every
      // element are budgeted at that width.
      return 1 + kMostNumberBytes * (1 + static_cast<const std::vector<std::int64_t>*>(field.value)->size());
    case Kind::RealList:
      return 1 + kMostNumberBytes + 8 * static_cast<const std::vector<double>*>(field.value)->size();
    case Kind::TextList: {
      std::size_t most = 1 + kMostNumberBytes;
      for (const std::string& v : *static_cast<const std::vector<std::string>*>(field.value))
        most += kMostNumberBytes + v.size();
      return most;
    }
    default:
      return kMostScalarBytes;
  }
}

// Writes the tag and then the value, and gives the end of what it wrote. The list kinds write
// their element count before the elements, and every other kind goes to packScalar.
std::uint8_t* putField(std::uint8_t* at, const PlistField& field) {
  using Kind = PlistField::Kind;
  switch (field.kind) {
    case Kind::Text:
      *at++ = kText;
      return putText(at, *static_cast<const std::string*>(field.value));
    case Kind::IntegerList: {
      const auto& list = *static_cast<const std::vector<std::int64_t>*>(field.value);
      *at++ = kIntegers;
      at = packNumber(at, list.size());
      for (std::int64_t v : list) at = packSigned(at, v);
      return at;
    }
    case Kind::RealList: {
      const auto& list = *static_cast<const std::vector<double>*>(field.value);
      *at++ = kReals;
      at = packNumber(at, list.size());
      for (double v : list) at = packReal(at, v);
      return at;
    }
    case Kind::TextList: {
      const auto& list = *static_cast<const std::vector<std::string>*>(field.value);
      *at++ = kTexts;
      at = packNumber(at, list.size());
      for (const std::string& v : list) at = putText(at, v);
      return at;
    }
    default:
      return packScalar(at, field);
  }
}

// The same parts at the end of `out`, for a dictionary's values.
void putNumber(PlistData& out, std::uint64_t v) {
  // Packs into a stack buffer and appends only the bytes packNumber actually wrote, one for a
  // value below 128.
  std::uint8_t bytes[kMostNumberBytes];
  out.insert(out.end(), bytes, packNumber(bytes, v));
}

void putSigned(PlistData& out, std::int64_t v) {
  std::uint8_t bytes[kMostNumberBytes];
  out.insert(out.end(), bytes, packSigned(bytes, v));
}

void putReal(PlistData& out, double v) {
  std::uint8_t bytes[8];
  out.insert(out.end(), bytes, packReal(bytes, v));
}

void putBytes(PlistData& out, const void* bytes, std::size_t size) {
  putNumber(out, size);
  const auto* b = static_cast<const std::uint8_t*>(bytes);
  out.insert(out.end(), b, b + size);
}

void putText(PlistData& out, std::string_view text) {
  putBytes(out, text.data(), text.size());
}

// A value of a dictionary, packed; false for one of a kind that does not pack.
bool putValue(PlistData& out, const PlistValue& value) {
  if (const std::int64_t* i = value.asInteger()) {
    out.push_back(kInteger);
    putSigned(out, *i);
  } else if (const double* r = value.asReal()) {
    out.push_back(kReal);
    putReal(out, *r);
  } else if (const bool* b = value.asBool()) {
    out.push_back(*b ? kTrue : kFalse);
  } else if (const std::string* s = value.asString()) {
    out.push_back(kText);
    putText(out, *s);
  } else if (const PlistData* d = value.asData()) {
    out.push_back(kData);
    putBytes(out, d->data(), d->size());
  } else if (const PlistDate* date = value.asDate()) {
    out.push_back(kDate);
    putReal(out, date->secondsSinceReferenceDate);
  } else if (const PlistArray* array = value.asArray()) {
    // An empty array reads back as an empty array of numbers: the same value.
    const bool reals = !array->empty() && (*array)[0].asReal() != nullptr;
    const bool texts = !array->empty() && (*array)[0].asString() != nullptr;
    // The list's kind is chosen from its first element. An empty array packs as an integer list
    // with count 0.
    out.push_back(reals ? kReals : texts ? kTexts : kIntegers);
    putNumber(out, array->size());
    for (const PlistValue& v : *array) {
      // Every element must match the chosen kind. For [1, 2.5] the integer list is chosen and 2.5
      // fails, as does any array of Booleans.
      if (reals && v.asReal()) {
        putReal(out, *v.asReal());
      } else if (texts && v.asString()) {
        putText(out, *v.asString());
      } else if (!reals && !texts && v.asInteger()) {
        putSigned(out, *v.asInteger());
      } else {
        // `out` keeps the bytes written so far. The dictionary form of packChange then gives
        // nothing, so they are never used.
        return false;
      }
    }
  } else {
    return false;
  }
  return true;
}

// Reads packed bytes front to back; any read past the end, or a length past what is left,
// marks it failed and gives zeros from then on.
class Input {
 public:
  explicit Input(std::span<const std::uint8_t> bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool failed() const { return failed_; }
  bool atEnd() const { return p_ == end_; }
  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
  void spoil() { fail(); }

  // Seven bits per byte, lowest group first, with the high bit meaning more follow: 0xAC 0x02
  // reads as 44 + 2·128 = 300. A value still unfinished after ten bytes fails.
  std::uint64_t number() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (p_ == end_) return fail();
      const std::uint8_t b = *p_++;
      v |= std::uint64_t(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return v;
    }
    return fail();
  }
  std::int64_t signedNumber() {
    const std::uint64_t v = number();
    // Undoes packSigned's zigzag form: 3 gives (1) ^ (all ones) = -2, and 4 gives 2.
    return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));
  }
  std::uint8_t byte() {
    if (p_ == end_) return static_cast<std::uint8_t>(fail());
    return *p_++;
  }
  double real() {
    // The eight bytes are assembled lowest first on any machine, matching packReal.
    if (left() < 8) return static_cast<double>(fail());
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(p_[i]) << (8 * i);
    p_ += 8;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  std::span<const std::uint8_t> bytes() {
    const std::uint64_t size = number();
    // The span points into the input without copying, so it is valid only while the input bytes
    // are. A length beyond what is left fails rather than reading past the end.
    if (failed_ || size > left()) return fail(), std::span<const std::uint8_t>();
    std::span<const std::uint8_t> out(p_, static_cast<std::size_t>(size));
    p_ += size;
    return out;
  }
  std::string text() {
    const std::span<const std::uint8_t> b = bytes();
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
  }
  // A count of items each at least `smallest` bytes long: never more than the bytes left hold.
  std::size_t count(std::size_t smallest) {
    const std::uint64_t n = number();
    // Rejects a count that the remaining bytes could not hold before any list is sized from it.
    // With 5 bytes left and smallest 8, any count above 0 fails.
    if (failed_ || n > left() / smallest) return static_cast<std::size_t>(fail());
    return static_cast<std::size_t>(n);
  }

 private:
  // Moving to the end makes every later read fail too, so callers can check failed() once after a
  // series of reads.
  std::uint64_t fail() {
    failed_ = true;
    p_ = end_;
    return 0;
  }
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  bool failed_ = false;
};

PlistValue readValue(Input& in) {
  // A read at the end gives 0, which is no tag, so it reaches the default case.
  switch (in.byte()) {
    case kInteger:
      return PlistValue(in.signedNumber());
    case kReal:
      return PlistValue(in.real());
    case kFalse:
      return PlistValue(false);
    case kTrue:
      return PlistValue(true);
    case kText:
      return PlistValue(in.text());
    case kIntegers: {
      // Packed integers and texts take at least one byte each, and reals exactly eight, hence the
      // smallest sizes passed to count.
      PlistArray list(in.count(1));
      for (PlistValue& v : list) v = PlistValue(in.signedNumber());
      return PlistValue(std::move(list));
    }
    case kReals: {
      PlistArray list(in.count(8));
      for (PlistValue& v : list) v = PlistValue(in.real());
      return PlistValue(std::move(list));
    }
    case kTexts: {
      PlistArray list(in.count(1));
      for (PlistValue& v : list) v = PlistValue(in.text());
      return PlistValue(std::move(list));
    }
    case kDate:
      return PlistValue(PlistDate{in.real()});
    case kData: {
      const std::span<const std::uint8_t> b = in.bytes();
      return PlistValue(PlistData(b.begin(), b.end()));
    }
    default:
      // Marks the input failed so readChange and readChangeRow give nothing for an unknown tag.
      in.spoil();
      return PlistValue();
  }
}

// One change as `unpackChange` reads it, from `in`; names by index into `names`.
std::optional<ReadChange> readChange(Input& in, const std::vector<std::string>& names) {
  ReadChange change;
  // Each field takes at least a name byte and a tag byte, hence 2.
  const std::size_t fields = in.count(2);
  // Zero fields is the form packUnreadChange writes: the given bytes follow as one length-prefixed
  // run.
  if (fields == 0) {
    const std::span<const std::uint8_t> given = in.bytes();
    change.given = PlistData(given.begin(), given.end());
  }
  for (std::size_t i = 0; i < fields && !in.failed(); ++i) {
    const std::uint64_t name = in.number();
    // A name index beyond the row's names cannot be resolved, so the whole change is rejected.
    if (name >= names.size()) return std::nullopt;
    PlistValue value = readValue(in);
    // If a change names the same field twice, the later value wins.
    change.fields.insert_or_assign(names[name], std::move(value));
  }
  if (in.failed()) return std::nullopt;
  return change;
}

}  // namespace

void UnfoldedChanges::makeRoom(std::size_t position, std::size_t size) {
  // Sizes at or above kNone cannot be stored in an entry's 32-bit size.
  if (size >= kNone) throw std::length_error("too many changes to fold");
  reserve(1, size, position + 1);
}

void UnfoldedChanges::reserve(std::size_t count, std::size_t bytes, std::size_t end) {
  // Entry indices must stay below kNone, which marks "no entry", so the total is capped there.
  if (count > kNone - entryCount_) throw std::length_error("too many changes to fold");
  while (entryRoom_ - entryCount_ < count) {
    chunks_.push_back(std::make_unique_for_overwrite<Entry[]>(kChunk));
    entryRoom_ = static_cast<std::uint32_t>(std::min<std::size_t>(entryRoom_ + kChunk, kNone));
  }
  // New positions start with no entries.
  if (end > last_.size()) last_.resize(end, kNone);
  // A block too small for `bytes` is left with its tail unused, and a fresh one is taken. Old
  // blocks never move, so earlier entries' pointers stay valid.
  if (left_ < bytes) {
    left_ = std::max(kBlock, bytes);
    blocks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(left_));
    free_ = blocks_.back().get();
  }
}

void UnfoldedChanges::changesAt(std::size_t position, std::vector<std::span<const std::uint8_t>>& out) const {
  out.clear();
  if (count(position) == 0) return;
  // Walks the position's chain from its newest entry back through `previous`, then reverses it so
  // the result is in the order made.
  for (std::uint32_t at = last_[position]; at != kNone; at = entry(at).previous)
    out.emplace_back(entry(at).bytes, entry(at).size);
  std::reverse(out.begin(), out.end());
}

void UnfoldedChanges::erase(std::size_t position) {
  if (count(position) == 0) return;
  // Only the live count drops; the entries and bytes stay until the whole store empties.
  for (std::uint32_t at = last_[position]; at != kNone; at = entry(at).previous) --live_;
  last_[position] = kNone;
  // The bytes stay until none is left: dropping is rare (a record written whole).
  if (live_ == 0) clear();
}

void UnfoldedChanges::eraseFrom(std::size_t end) {
  for (std::size_t position = end; position < last_.size(); ++position) erase(position);
  // Erasing first keeps live_ right; shrinking then drops the trailing slots.
  if (end < last_.size()) last_.resize(end);
}

void UnfoldedChanges::clear() {
  blocks_.clear();
  free_ = nullptr;
  left_ = 0;
  entryCount_ = 0;
  entryRoom_ = 0;
  chunks_.clear();
  last_.clear();
  live_ = 0;
}

void NewChanges::reserve(std::size_t count, std::size_t most, std::size_t end) {
  // Each change may need a step of up to kMostNumberBytes before its bytes. Growing to at least
  // double keeps repeated runs from reallocating each time.
  const std::size_t room = count * (kMostNumberBytes + most);
  if (bytes_.size() - used_ < room) bytes_.resize(std::max(used_ + room, 2 * bytes_.size()));
  if (end > has_.size()) has_.resize(std::max(end, 2 * has_.size()), 0);
  // Run fills these blank entries and its destructor trims the ones it did not use.
  entries_.resize(entries_.size() + count);
}

void NewChanges::add(std::size_t position, std::span<const std::uint8_t> change) {
  // The change is written in place at room's pointer, after its step, then recorded by take.
  std::memcpy(room(position, change.size()), change.data(), change.size());
  take(change.size());
}

void NewChanges::erase(std::size_t position) {
  if (position >= has_.size() || !has_[position]) return;
  has_[position] = 0;
  // A record written whole after a change is rare: the steps are made again.
  std::erase_if(entries_, [&](const Entry& e) { return e.position == position; });
  // Steps are relative to the previous entry, so removing entries changes the steps of those that
  // follow. restep rebuilds them all.
  restep();
}

void NewChanges::eraseFrom(std::size_t end) {
  if (end >= has_.size()) return;
  std::erase_if(entries_, [&](const Entry& e) { return e.position >= end; });
  has_.resize(end);
  restep();
}

void NewChanges::restep() {
  PlistData bytes;
  std::size_t previous = 0;
  // The first step is taken from 0. Positions 5, 9, 7 give steps 5, 4, -2, each followed by its
  // change's bytes and its new offset.
  for (Entry& e : entries_) {
    std::uint8_t step[kMostNumberBytes];
    bytes.insert(bytes.end(), step, packSigned(step, static_cast<std::int64_t>(e.position - previous)));
    const std::size_t offset = bytes.size();
    bytes.insert(bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(e.offset),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(e.offset + e.size));
    e.offset = offset;
    previous = e.position;
  }
  used_ = bytes.size();
  last_ = previous;
  // Keeps at least the old buffer size as spare room for later changes.
  bytes.resize(std::max(bytes.size(), bytes_.size()));
  bytes_.swap(bytes);
}

void NewChanges::clear() {
  // Only the positions that have entries are cleared, so this costs the number of changes, not the
  // list length. bytes_ keeps its size as room.
  for (const Entry& e : entries_) has_[e.position] = 0;
  entries_.clear();
  used_ = 0;
  last_ = 0;
}

std::size_t ChangeNames::indexOf(std::string_view name) {
  // New names are only appended, so an index once given never changes and packed changes stay
  // readable.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return i;
  names_.emplace_back(name);
  return names_.size() - 1;
}

std::size_t mostChangeBytes(std::span<const PlistField> fields) {
  // The field count, plus each field's name index and value at their largest.
  std::size_t most = kMostNumberBytes;
  for (const PlistField& field : fields) most += kMostNumberBytes + mostFieldBytes(field);
  return most;
}

std::uint8_t* packChange(std::span<const PlistField> fields, const std::size_t* names, std::uint8_t* out) {
  // The field count, then for each field its name index and its value. names[i] must be the index
  // for fields[i].
  out = packNumber(out, fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) out = putField(packNumber(out, names[i]), fields[i]);
  return out;
}

void packChange(std::span<const PlistField> fields, ChangeNames& names, std::size_t& namesUsed,
                PlistData& out) {
  // A change of no fields is a dictionary with nothing in it.
  if (fields.empty()) {
    // Packed as an unread change holding an empty dictionary's property list, so it reads back as
    // that dictionary.
    const PlistData empty = packUnreadChange(encodeBinaryPlist(PlistValue(PlistDictionary())));
    out.insert(out.end(), empty.begin(), empty.end());
    return;
  }
  std::vector<std::size_t> named(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    named[i] = names.indexOf(fields[i].key);
    namesUsed = std::max(namesUsed, named[i] + 1);
  }
  const std::size_t at = out.size();
  // Grown to the worst case, packed in place, then cut to the bytes actually written.
  out.resize(at + mostChangeBytes(fields));
  out.resize(static_cast<std::size_t>(packChange(fields, named.data(), out.data() + at) - out.data()));
}

PlistData packChange(std::span<const PlistField> fields, ChangeNames& names, std::size_t& namesUsed) {
  PlistData out;
  packChange(fields, names, namesUsed, out);
  return out;
}

std::optional<PlistData> packChange(const PlistDictionary& fields, ChangeNames& names,
                                    std::size_t& namesUsed) {
  if (fields.empty()) return std::nullopt;
  PlistData out;
  putNumber(out, fields.size());
  // namesUsed is raised only when every value packs. Names met before a failure are still added to
  // `names`.
  std::size_t used = namesUsed;
  for (const auto& [key, value] : fields) {
    const std::size_t name = names.indexOf(std::string_view(key));
    used = std::max(used, name + 1);
    putNumber(out, name);
    if (!putValue(out, value)) return std::nullopt;
  }
  namesUsed = used;
  return out;
}

PlistData packUnreadChange(const PlistData& bytes) {
  PlistData out;
  // A field count of 0 marks the unread form, and readChange then takes the length-prefixed bytes.
  putNumber(out, 0);
  putBytes(out, bytes.data(), bytes.size());
  return out;
}

PlistData ReadChange::bytes() const {
  // The given bytes are returned as kept; otherwise the fields are encoded anew as a binary
  // property list.
  return given ? *given : encodeBinaryPlist(PlistValue(fields));
}

std::optional<ReadChange> unpackChange(std::span<const std::uint8_t> change,
                                       const std::vector<std::string>& names) {
  Input in(change);
  std::optional<ReadChange> read = readChange(in, names);
  // Leftover bytes after the change mean it was not a single change, so nothing is given.
  if (!read || !in.atEnd()) return std::nullopt;
  return read;
}

PlistData writeChangeRow(const std::vector<std::string>& names, std::size_t namesUsed,
                         const NewChanges& changes) {
  // Written in place past room enough for the most each part takes, then cut to what it took.
  const std::size_t named = std::min(namesUsed, names.size());
  const std::span<const std::uint8_t> stepped = changes.stepped();
  std::size_t most = sizeof kRowMark + kMostNumberBytes + stepped.size();
  for (std::size_t i = 0; i < named; ++i) most += kMostNumberBytes + names[i].size();
  PlistData out(most);
  std::uint8_t* at = std::copy(std::begin(kRowMark), std::end(kRowMark), out.data());
  at = packNumber(at, named);
  for (std::size_t i = 0; i < named; ++i) at = putText(at, names[i]);
  // NewChanges already holds each change after its step, so the row takes them as one copy.
  at = std::copy(stepped.begin(), stepped.end(), at);
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

bool looksLikePackedChangeRow(std::span<const std::uint8_t> bytes) {
  // Only the first four bytes are compared. A row shorter than the mark is not taken as packed.
  return bytes.size() >= sizeof kRowMark && std::memcmp(bytes.data(), kRowMark, sizeof kRowMark) == 0;
}

std::optional<std::vector<RowChange>> readChangeRow(std::span<const std::uint8_t> row) {
  std::vector<RowChange> out;
  if (!looksLikePackedChangeRow(row)) {
    // The earlier form: [position, change, ...], each change a dictionary's property list.
    std::optional<PlistValue> value = decodeBinaryPlist(row.data(), row.size());
    const PlistArray* changes = value ? value->asArray() : nullptr;
    // The earlier form pairs a position with a change, so an odd count cannot be read.
    if (!changes || changes->size() % 2 != 0) return std::nullopt;
    for (std::size_t i = 0; i < changes->size(); i += 2) {
      RowChange c;
      c.earlierForm = true;
      const std::int64_t* position = (*changes)[i].asInteger();
      // A position that is not an integer is kept as 0 and flagged, leaving the caller to decide.
      c.positionIsNumber = position != nullptr;
      c.position = position ? *position : 0;
      if (const PlistData* change = (*changes)[i + 1].asData()) {
        c.change = ReadChange{{}, *change};
      } else {
        // Anything other than data is kept re-encoded as a property list, and `change` stays
        // empty.
        c.unread = encodeBinaryPlist((*changes)[i + 1]);
      }
      out.push_back(std::move(c));
    }
    return out;
  }
  Input in(row.subspan(sizeof kRowMark));
  // Each name takes at least its length byte, hence count(1).
  std::vector<std::string> names(in.count(1));
  for (std::string& name : names) name = in.text();
  std::int64_t position = 0;
  // Reads changes until the bytes are used up. A failure inside any read ends the loop and the row
  // is rejected below.
  while (!in.failed() && !in.atEnd()) {
    RowChange c;
    // Steps past any list's length wrap rather than overflow: the caller finds them out of it.
    position = static_cast<std::int64_t>(static_cast<std::uint64_t>(position) +
                                         static_cast<std::uint64_t>(in.signedNumber()));
    c.position = position;
    // Each change resolves its name indices against this row's own names.
    c.change = readChange(in, names);
    if (!c.change) return std::nullopt;
    out.push_back(std::move(c));
  }
  // A failed read means the row was cut short or damaged, even if some changes were read.
  if (in.failed()) return std::nullopt;
  return out;
}

}  // namespace lumora::store
