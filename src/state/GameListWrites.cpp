// Writing the record lists: each action's changes found against the copies of what the store
// holds, and written element by element, or field by field.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>

#include "state/Game.hpp"
#include "state/RecordCodec.hpp"

namespace lumora {

#ifdef NDEBUG
constexpr bool kCheckVouchedRecords = false;
#else
constexpr bool kCheckVouchedRecords = true;
#endif

namespace {

// The declaration indices of the fields `fields` names, in the order a dictionary keeps them.
template <class R>
std::vector<std::size_t> namedFieldsByName(const std::vector<bool>& fields) {
  std::vector<std::size_t> named;
  for (std::size_t i : record_codec::fieldsByName<R>())
    if (i < fields.size() && fields[i]) named.push_back(i);
  return named;
}

// Stops the game, where assertions are on, when a field `fields` does not name differs between
// `stored`, brought up to date, and `current`: the rule vouched for it.
template <class R>
void checkVouchedFields(const R& stored, const R& current, const std::vector<bool>& fields, const char* key,
                        std::size_t position) {
  if constexpr (kCheckVouchedRecords) {
    std::size_t n = 0;
    R::visitFields([&](const char* name, auto member) {
      if (!(n < fields.size() && fields[n]) && !(stored.*member == current.*member)) {
        std::fprintf(stderr,
                     "Lumora: \"%s\" of record %zu of \"%s\" changed, yet the rule saved it as unchanged\n",
                     name, position, key);
        std::abort();
      }
      ++n;
    });
  }
}

// Brings `stored` up to `current` in the fields `named` (declaration indices in name order) only,
// or in any field when `fields` names none, and puts the fields that differed (read in place
// from `current`) in `changed`; gives how many. The fields not named are vouched for by the rule,
// and checked where assertions are on. A weekly step that moves two fields of hundreds of records
// compares and writes those two, never walking the record's other fields.
template <class R>
std::size_t takeChangesIn(R& stored, const R& current, const std::vector<bool>& fields,
                          const std::vector<std::size_t>& named, const char* key, std::size_t position,
                          std::array<PlistField, R::fieldCount>& changed) {
  std::size_t count = 0;
  if (fields.empty()) {
    R::visitFields([&](const char* name, auto member) {
      if (stored.*member == current.*member) return;
      stored.*member = current.*member;
      const auto* value = &(current.*member);
      changed[count++] = PlistField{name, record_codec::fieldKind(value), value};
    });
    return count;
  }
  const record_codec::FieldTable<R>& table = record_codec::fieldTable<R>();
  auto* to = reinterpret_cast<std::byte*>(&stored);
  const auto* from = reinterpret_cast<const std::byte*>(&current);
  for (std::size_t i : named) {
    const PlistFieldSlot& slot = table.declared[i];
    if (record_codec::takeField(slot, to, from))
      changed[count++] = PlistField{slot.key, slot.kind, from + slot.offset};
  }
  checkVouchedFields(stored, current, fields, key, position);
  return count;
}

// The same for fields that are each a number, a Boolean or a date (`named`, their places, at most
// 32): a bit for each that differed, bit k for the k-th.
template <class R>
[[gnu::always_inline]] inline std::uint32_t takeNamedChanges(R& stored, const R& current,
                                                             std::span<const PlistFieldSlot> named,
                                                             const std::vector<bool>& fields, const char* key,
                                                             std::size_t position) {
  auto* to = reinterpret_cast<std::byte*>(&stored);
  const auto* from = reinterpret_cast<const std::byte*>(&current);
  std::uint32_t which = 0;
  for (std::size_t k = 0; k < named.size(); ++k)
    if (record_codec::takeScalar(named[k], to, from)) which |= std::uint32_t{1} << k;
  checkVouchedFields(stored, current, fields, key, position);
  return which;
}

// The positions a save names before the list's first record compared whole (`first`), in order,
// each once: those changed in any field (`whole`) and those changed in the named fields alone
// (`fields`), both sorted and each once; a position named both ways may differ in any field. Each
// is given as twice the position, plus 1 when its named fields alone may differ.
std::vector<std::size_t> namedInOrder(const std::vector<std::size_t>& whole,
                                      const std::vector<std::size_t>& fields, std::size_t first) {
  std::vector<std::size_t> named(whole.size() + fields.size());
  auto w = whole.begin(), f = fields.begin();
  const auto wholeEnd = std::lower_bound(whole.begin(), whole.end(), first);
  const auto fieldsEnd = std::lower_bound(fields.begin(), fields.end(), first);
  std::size_t n = 0;
  while (w != wholeEnd || f != fieldsEnd) {
    if (f == fieldsEnd || (w != wholeEnd && *w <= *f)) {
      if (f != fieldsEnd && *f == *w) ++f;
      named[n++] = 2 * *w++;
    } else {
      named[n++] = 2 * *f++ + 1;
    }
  }
  named.resize(n);
  return named;
}

// The rules mostly name their records in list order, each once: sorted, and each kept once, only
// when they are not.
void sortOnce(std::vector<std::size_t>& positions) {
  if (std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<>()) == positions.end())
    return;
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

}  // namespace

template <class R>
void Game::writeRecords(const std::vector<R>& list, StoredList<R>& stored, const char* listKey,
                        ListSlot& slot) {
  if (stored.unread) blankStoredRecords(stored, listKey);
  // Made once: the store takes the key as text at each of a long list's element writes.
  const std::string key(listKey);
  const std::size_t compareFrom = slot.compareFrom;
  std::vector<std::size_t>& changed = slot.changed;
  // The list's elements reach the store together, inside an action or not.
  ActionScope action(store);
  const std::optional<std::size_t> inStore = store.elementCount(key);
  sortOnce(changed);
  sortOnce(slot.changedIn);
  bool whole = !stored.inStore || !inStore || *inStore != stored.size();
  // The stored copies still blank that this write compares are read first; should one not read,
  // the list is written whole.
  if (!whole && stored.blankCount > 0) {
    const std::size_t upTo = std::min(stored.size(), list.size());
    const std::size_t from = std::min(compareFrom, upTo);
    std::vector<std::size_t> compared = namedInOrder(changed, slot.changedIn, from);
    for (std::size_t& at : compared) at /= 2;
    for (std::size_t i = from; i < upTo; ++i) compared.push_back(i);
    whole = !readBlankRecords(stored, key, compared);
  }
  stored.inStore = false;
  store.resizeElements(key, list.size());
  const std::size_t kept = whole ? 0 : std::min(stored.size(), list.size());
  if (whole) stored.clear();
  // Records appended since are copied in as they are written, not made blank first.
  if (stored.size() > list.size()) stored.cut(list.size());
  // Below `kept` every element is set: a write that failed part-way leaves the list whole to write.
  const std::size_t first = std::min(compareFrom, kept);
  // The records to compare before `first`, in order, each with the fields it may differ in (a
  // record named both ways, in any).
  const std::vector<std::size_t> named = namedInOrder(changed, slot.changedIn, first);
  // The records the rule vouched for are still checked where assertions are on (the tests), those
  // not read yet against the store's.
  if constexpr (kCheckVouchedRecords) {
    const auto vouchedYetChanged = [&](std::size_t i) {
      std::fprintf(stderr,
                   "Lumora: record %zu of \"%s\" changed, yet the rule saved it as unchanged before %zu\n", i,
                   listKey, compareFrom);
      std::abort();
    };
    std::vector<std::size_t> blanks;
    for (std::size_t i = 0, next = 0; i < first; ++i) {
      if (next < named.size() && named[next] / 2 == i) {
        ++next;
        continue;
      }
      if (stored.isBlank(i))
        blanks.push_back(i);
      else if (!(list[i] == stored.at(i)))
        vouchedYetChanged(i);
    }
    store.readElementsAt(key, blanks, [&](std::size_t i, std::span<const std::uint8_t> bytes) {
      R was{};
      if (!readRecordBytes(bytes, was) || !(list[i] == was)) vouchedYetChanged(i);
    });
  }
  // A stored copy compared is never a blank one (readBlankRecords read it above).
  const auto readAt = [&](std::size_t i) -> R& {
    if constexpr (kCheckVouchedRecords) {
      if (stored.isBlank(i)) {
        std::fprintf(stderr, "Lumora: record %zu of \"%s\" compared before it was read\n", i, listKey);
        std::abort();
      }
    }
    return stored.at(i);
  };
  const std::vector<bool> anyField;
  const std::vector<std::size_t> namedFields = namedFieldsByName<R>(slot.fields);
  const record_codec::FieldTable<R>& table = record_codec::fieldTable<R>();
  KeyValueStore::ElementChanges elements = store.changeElements(key);
  // Named fields that are numbers, Booleans and dates alone are packed by the store from their
  // places in the record: a week's hundreds of changes to the same few figures.
  std::array<PlistFieldSlot, KeyValueStore::ElementChanges::kMostNamed> slots;
  const std::size_t slotCount = std::min(namedFields.size(), slots.size());
  for (std::size_t k = 0; k < slotCount; ++k) slots[k] = table.declared[namedFields[k]];
  const std::span<const PlistFieldSlot> namedSlots(slots.data(), slotCount);
  const bool packNamed = !namedFields.empty() && namedFields.size() == slotCount && elements.name(namedSlots);
  const auto write = [&](std::size_t i, bool fieldsOnly) {
    // A list mostly changes at its end or in a few fields of some records: only those are
    // encoded, a record already stored as its changed fields alone. A position just grown
    // holds no element yet, even when its record equals the blank one beside it.
    if (i < kept && elements.has(i)) {
      std::array<PlistField, R::fieldCount> changes;
      if (const std::size_t n = takeChangesIn(readAt(i), list[i], fieldsOnly ? slot.fields : anyField,
                                              namedFields, listKey, i, changes))
        elements.changeFields(i, std::span<const PlistField>(changes.data(), n));
      return;
    }
    elements.set(i, encodeRecordBytes(list[i]));
    if (i < stored.size())
      stored.place(i) = list[i];
    else
      stored.append(list[i]);
  };
  // Those changes go to the store together, in order with the others, and a record the store
  // holds no element for is written whole.
  std::vector<KeyValueStore::ElementChanges::NamedChange> namedChanges(packNamed ? slot.changedIn.size() : 0);
  std::size_t namedCount = 0;
  std::vector<std::size_t> notSet;
  const auto changeNamed = [&] {
    if (namedCount == 0) return;
    elements.changeNamed(std::span(namedChanges.data(), namedCount), list.data(), sizeof(R), notSet);
    namedCount = 0;
    for (std::size_t i : notSet) write(i, true);
    notSet.clear();
  };
  // The stored copies of the records named lie far apart in a long list and are read once a
  // week: asked for a few records ahead, they come from memory while the ones before are written.
  // (Asked for in the loop itself: a function that only asks would be dropped as doing nothing.)
  constexpr std::size_t kAhead = 8;
  for (std::size_t k = 0; k < named.size() + kAhead; ++k) {
    if (k < named.size()) {
      const std::size_t i = named[k] / 2;
      const auto* at = reinterpret_cast<const std::byte*>(&stored.at(i));
      const auto* now = reinterpret_cast<const std::byte*>(&list[i]);
      if (named[k] % 2 == 0 || namedFields.empty()) {
        __builtin_prefetch(at);
        __builtin_prefetch(now);
      } else {
        for (std::size_t f : namedFields) {
          __builtin_prefetch(at + table.declared[f].offset);
          __builtin_prefetch(now + table.declared[f].offset);
        }
      }
    }
    if (k < kAhead) continue;
    const std::size_t i = named[k - kAhead] / 2;
    const bool fieldsOnly = named[k - kAhead] % 2 != 0;
    if (fieldsOnly && packNamed && i < kept) {
      if (const std::uint32_t which =
              takeNamedChanges(readAt(i), list[i], namedSlots, slot.fields, listKey, i))
        namedChanges[namedCount++] = {i, which};
      else if (!elements.has(i))
        write(i, true);
    } else {
      changeNamed();
      write(i, fieldsOnly);
    }
  }
  changeNamed();
  for (std::size_t i = first; i < list.size(); ++i) write(i, false);
  changed.clear();
  slot.changedIn.clear();
  slot.fields.clear();
  // Records changed many times over are written whole again, from memory, once their changes
  // have grown large: the store need not fold them.
  for (std::size_t i : store.elementsToWriteWhole(key)) elements.set(i, encodeRecordBytes(list[i]));
  stored.inStore = true;
}

// The records as the store holds them, at the first write of a list loaded without a copy: none
// yet, each read from the store when a write first compares it (readBlankRecords), so that the
// first week after opening a long career neither reads back nor makes room for every record of
// its longest lists.
template <class R>
void Game::blankStoredRecords(StoredList<R>& stored, const char* key) {
  stored.unread = false;
  stored.clear();
  const std::optional<std::size_t> count = store.elementCount(key);
  if (!count) {
    stored.inStore = false;
    return;
  }
  stored.sparse = true;
  stored.slotOf.assign(*count, 0);
  stored.blankCount = *count;
  // Room for the weeks' appended records, as a list read whole keeps (decodeElements).
  stored.records.reserve(*count / 16 + 16);
}

// Reads the stored copies still to be read among `positions` (ascending): false, and the copies
// dropped, when one does not read, the list then to be written whole.
template <class R>
bool Game::readBlankRecords(StoredList<R>& stored, const std::string& key,
                            const std::vector<std::size_t>& positions) {
  std::vector<std::size_t> wanted;
  for (std::size_t i : positions)
    if (stored.isBlank(i)) wanted.push_back(i);
  if (wanted.empty()) return true;
  bool read = true;
  std::size_t given = 0;
  const bool listed =
      store.readElementsAt(key, wanted, [&](std::size_t i, std::span<const std::uint8_t> bytes) {
        ++given;
        if (read) read = readRecordBytes(bytes, stored.place(i));
      });
  if (listed && read && given == wanted.size()) return true;
  stored.clear();
  stored.inStore = false;
  return false;
}

// Each list's, for the slots the constructor makes.
#define LUMORA_GAME_LIST_WRITES_(Type, list, key, hasLoader, restart, takeOver) \
  template void Game::writeRecords(const std::vector<Type>&, StoredList<Type>&, const char*, ListSlot&);
LUMORA_RECORD_LISTS(LUMORA_GAME_LIST_WRITES_)
#undef LUMORA_GAME_LIST_WRITES_

}  // namespace lumora
