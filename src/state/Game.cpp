#include "state/Game.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <span>
#include <unordered_set>

#include "platform/foundation/Console.hpp"
#include "state/DefaultBankableStars.hpp"
#include "state/DoubleDescription.hpp"
#include "state/RecordCodec.hpp"
#include "state/RecordIds.hpp"
#include "state/RecordMending.hpp"

namespace lumora {

Game::Game(KeyValueStore& store_, NotificationCenter& notifications_, RandomSource& random_, Clock& clock_)
    : store(store_), notifications(notifications_), random(random_), clock(clock_) {
  const std::vector<ScalarKey>& keys = scalarKeys();
  scalarSlots_.reserve(keys.size());
#define LUMORA_SCALAR_SLOT_(kind, name, firstLaunch, readBack, restart, takeOver) \
  scalarIndex_.emplace(&state.name, scalarSlots_.size());                         \
  scalarSlots_.push_back(ScalarSlot{&keys[scalarSlots_.size()], &state.name});
#define LUMORA_SCALAR_KEYED_SLOT_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_SCALAR_SLOT_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_SCALAR_SLOT_, LUMORA_SCALAR_KEYED_SLOT_)
#undef LUMORA_SCALAR_SLOT_
#undef LUMORA_SCALAR_KEYED_SLOT_

  listSlots_.reserve(listCount);
#define LUMORA_LIST_SLOT_(Type, list, key, hasLoader, restart, takeOver)                                    \
  listSlots_.push_back(ListSlot{                                                                            \
      key, hasLoader, false, 0, [this](ListSlot& saved) { writeRecords(list, list##Stored_, key, saved); }, \
      [this](std::size_t count, const ElementSource& each) {                                                \
        return decodeElements(count, each, list, list##Stored_, key);                                       \
      },                                                                                                    \
      [this](const PlistValue& root, std::string& error, bool& whole) {                                     \
        const PlistArray* array = root.asArray();                                                           \
        if (!array) {                                                                                       \
          error = "the root is not an array";                                                               \
          return false;                                                                                     \
        }                                                                                                   \
        const ElementSource each = [&](const auto& read) {                                                  \
          for (const PlistValue& v : *array) read(encodeBinaryPlist(v));                                    \
        };                                                                                                  \
        whole = decodeElements(array->size(), each, list, list##Stored_, key);                              \
        list##Stored_.inStore = false;                                                                      \
        return true;                                                                                        \
      },                                                                                                    \
      [this](std::size_t count) { return placeRecords(count, list, list##Stored_); }});
  LUMORA_RECORD_LISTS(LUMORA_LIST_SLOT_)
#undef LUMORA_LIST_SLOT_

  // The stars' first-launch value is drawn now, so a test's scripted draws are never consumed
  // later in the middle of a rule.
  listOfBankableStars = defaultBankableStars(random);

  store.setBeforeCommit([this] { flushPendingLists(); });
  // A save replaced by a fresh file while playing holds none of the lists: each is written whole.
  store.setStartedAfresh([this] {
    for (ListSlot& slot : listSlots_) {
      slot.pending = true;
      slot.compareFrom = 0;
      slot.changed.clear();
      slot.changedIn.clear();
      slot.fields.clear();
    }
  });
}

Game::~Game() {
  try {
    flushPendingLists();
  } catch (const std::exception& e) {
    consolePrint(e.what());
  }
  store.setBeforeCommit(nullptr);
  store.setStartedAfresh(nullptr);
}

// ---- record lists -------------------------------------------------------------------------

void Game::saveList(std::size_t index, const void* list, const void* expected, const char* typeName,
                    std::size_t compareFrom, std::vector<std::size_t> changed,
                    std::vector<std::size_t> changedIn, std::vector<bool> fields) {
  if (list != expected) {
    throw std::logic_error(std::string("Game::save takes the game's own list of ") + typeName +
                           ", not a copy");
  }
  ListSlot& slot = listSlots_[index];
  noteWrite(slot.key);
  if (!slot.pending) {
    slot.changed.clear();
    slot.changedIn.clear();
    slot.fields.clear();
  }
  slot.compareFrom = slot.pending ? std::min(slot.compareFrom, compareFrom) : compareFrom;
  // The fields named by the saves of one action add up.
  if (!fields.empty()) {
    slot.fields.resize(fields.size(), false);
    for (std::size_t i = 0; i < fields.size(); ++i) slot.fields[i] = slot.fields[i] || fields[i];
  }
  // Positions from compareFrom on are compared anyway.
  const auto add = [&](std::vector<std::size_t>& to, const std::vector<std::size_t>& from) {
    const auto at = static_cast<std::ptrdiff_t>(to.size());
    to.insert(to.end(), from.begin(), from.end());
    to.erase(std::remove_if(to.begin() + at, to.end(), [&](std::size_t p) { return p >= slot.compareFrom; }),
             to.end());
  };
  add(slot.changed, changed);
  add(slot.changedIn, changedIn);
  if (store.inAction()) {
    slot.pending = true;
  } else {
    writeList(slot);
  }
}

void Game::writeList(ListSlot& slot) {
  slot.pending = false;
  // On failure the elements written so far stay pending with the action, the in-memory
  // change stays too, and the next write of the list writes it whole.
  try {
    slot.write(slot);
  } catch (const std::exception& e) {
    consolePrint(e.what());
    return;
  }
  store.synchronize();
}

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

namespace {

// What a record read from the save has to say, the same whichever way its list is read: why it
// goes aside, `kept` saying whether it stays in the list all the same; empty when it is sound. An
// id an earlier record of the list carries (`ids`) sends it out of the list; a field no play can
// produce is mended in place, the record kept in the list and as it was aside.
template <class R>
std::string checkReadRecord(R& record, RecordIdsSeen& ids, bool& kept) {
  kept = false;
  if (std::string used = idUsedBefore(record, ids); !used.empty()) return used;
  kept = true;
  if (const std::string mended = mendRecordFields(record); !mended.empty())
    return mended + ", now 0; the record stays in the list";
  return {};
}

}  // namespace

template <class R>
bool Game::decodeElements(std::size_t count, const ElementSource& each, std::vector<R>& list,
                          StoredList<R>& stored, const char* key) {
  std::vector<R> decoded;
  // A long list grows by a few records a week: room for them now, so that the first week after
  // opening does not move every record of the list, and of its copy below, to grow them.
  const std::size_t room = count + count / 16 + 16;
  decoded.reserve(room);
  bool whole = true;
  std::string error;
  RecordIdsSeen ids;
  // Set aside once the list is read: the store is reading it meanwhile.
  struct Aside {
    std::size_t at;
    PlistData bytes;
    std::string reason;
  };
  std::vector<Aside> asides;
  std::size_t i = 0;
  each([&](std::span<const std::uint8_t> bytes) {
    const std::size_t at = i++;
    R record{};
    // Most records read straight into their fields; one that does not is read as values, which
    // says what is wrong with it.
    bool read = readRecordBytes(bytes, record);
    if (!read) {
      record = R{};
      std::optional<PlistValue> value = decodeBinaryPlist(bytes.data(), bytes.size());
      const PlistDictionary* dictionary = value ? value->asDictionary() : nullptr;
      if (!value)
        error = "not a binary property list";
      else if (!dictionary)
        error = "not a dictionary";
      else
        read = decodeRecord(*dictionary, record, error);
    }
    bool kept = false;
    if (read) error = checkReadRecord(record, ids, kept);
    if (!read || !error.empty()) {
      asides.push_back({at, PlistData(bytes.begin(), bytes.end()), error});
      whole = false;
    }
    if (read && kept) decoded.push_back(std::move(record));
  });
  for (const Aside& aside : asides) setAsideRecord(key, aside.bytes, aside.at, count, aside.reason);
  list = std::move(decoded);
  stored.clear();
  stored.records.reserve(room);
  stored.records.assign(list.begin(), list.end());
  stored.inStore = whole;
  stored.unread = false;
  return whole;
}

// Records placed at their positions as the save's pass gives them. Anything a list would have to
// say (a record that does not read straight into its fields, a missing one, what checkReadRecord
// finds) sends it back to decodeElements, which reads it in order and says it.
template <class R>
struct Game::PlacedRecordsOf final : Game::PlacedRecords {
  PlacedRecordsOf(std::size_t count, std::vector<R>& list, StoredList<R>& stored)
      : list(list), stored(stored), placed(count, false) {
    // As decodeElements leaves room for the weeks to come.
    records.reserve(count + count / 16 + 16);
    records.resize(count);
  }
  void place(std::size_t position, std::span<const std::uint8_t> bytes) override {
    if (failed || position >= records.size() || placed[position]) {
      failed = true;
      return;
    }
    placed[position] = true;
    // Whether ids repeat does not depend on the order the records come in.
    bool kept = false;
    failed =
        !readRecordBytes(bytes, records[position]) || !checkReadRecord(records[position], ids, kept).empty();
  }
  bool install() override {
    if (failed || std::find(placed.begin(), placed.end(), false) != placed.end()) return false;
    list = std::move(records);
    // The store holds every record as read: the copies to compare against are read as writes
    // compare them.
    stored.clear();
    stored.records.shrink_to_fit();
    stored.inStore = true;
    stored.unread = true;
    return true;
  }

  std::vector<R>& list;
  StoredList<R>& stored;
  std::vector<R> records;
  std::vector<bool> placed;
  RecordIdsSeen ids;
  bool failed = false;
};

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

template <class R>
std::unique_ptr<Game::PlacedRecords> Game::placeRecords(std::size_t count, std::vector<R>& list,
                                                        StoredList<R>& stored) {
  return std::make_unique<PlacedRecordsOf<R>>(count, list, stored);
}

void Game::flushPendingLists() {
  for (ListSlot& slot : listSlots_) {
    if (slot.pending) writeList(slot);
  }
}

bool Game::hasPendingLists() const {
  return std::any_of(listSlots_.begin(), listSlots_.end(), [](const ListSlot& s) { return s.pending; });
}

void Game::loadList(std::size_t index) {
  ListSlot& slot = listSlots_[index];
  if (slot.pending) writeList(slot);
  bool whole = true;
  if (const std::optional<std::size_t> count = store.elementCount(slot.key)) {
    whole = slot.decodeElements(*count, [&](const auto& read) { store.readElements(slot.key, read); });
  } else {
    std::optional<PlistValue> value = store.valueForKey(slot.key);
    if (!value) return;
    const PlistData* bytes = value->asData();
    std::optional<PlistValue> root = bytes ? decodeBinaryPlist(*bytes) : std::nullopt;
    std::string error;
    if (!bytes || !root || !slot.decode(*root, error, whole)) {
      setAsideUnreadable(slot.key, !bytes ? "not data" : !root ? "not a binary property list" : error);
      return;
    }
  }
  // The records set aside leave the stored list now, before anything else is written to it.
  if (!whole) {
    slot.pending = true;
    if (!store.inAction()) writeList(slot);
  }
}

void Game::readRecordLists() {
  // The lists kept element by element are read in one pass over the save, each record put at
  // its place; a list that has anything to say is read again on its own.
  std::vector<std::string> keys;
  std::vector<std::size_t> slotOf;
  placedAhead_.clear();
  placedAhead_.resize(listSlots_.size());
  for (std::size_t index = 0; index < listSlots_.size(); ++index) {
    const ListSlot& slot = listSlots_[index];
    if (!slot.hasLoader || slot.pending) continue;
    keys.emplace_back(slot.key);
    slotOf.push_back(index);
  }
  const std::vector<bool> read = store.readElementsOfLists(
      keys,
      [&](std::size_t list, std::size_t position, std::span<const std::uint8_t> bytes) {
        placedAhead_[slotOf[list]]->place(position, bytes);
      },
      [&](std::size_t list, std::size_t count) {
        placedAhead_[slotOf[list]] = listSlots_[slotOf[list]].placed(count);
      });
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!read[i]) placedAhead_[slotOf[i]].reset();
  readAhead_ = true;
}

void Game::loadRecordLists() {
  load(&GameState::myActivityFeed);
  load(&GameState::tutorialPulse);
  load(&GameState::imbdQuotes);
  if (!readAhead_) readRecordLists();
  readAhead_ = false;
  std::vector<std::unique_ptr<PlacedRecords>> placed = std::move(placedAhead_);
  placedAhead_.clear();
  for (std::size_t index = 0; index < listSlots_.size(); ++index) {
    if (!listSlots_[index].hasLoader) continue;
    // A list saved meanwhile (ensureBasicNeedsLineItem) is read back as saved.
    if (!placed[index] || listSlots_[index].pending || !placed[index]->install()) loadList(index);
    placed[index].reset();
    if (index == allBoxOfficeListIndex) ensureBasicNeedsLineItem();
  }
}

void Game::ensureBasicNeedsLineItem() {
  bool present =
      std::any_of(allWeeklyLineItems.begin(), allWeeklyLineItems.end(),
                  [](const WeeklyLineItem& line) { return line.typeOfExpense == kBasicNeedsExpense; });
  if (present) return;
  allWeeklyLineItems.push_back(basicNeedsLineItem(state.yearNumber));
  save(allWeeklyLineItems);
}

void Game::clampAuditionListValues() {
  constexpr double kBudgetLimit = 25'000'000'000.0;
  constexpr double kHypeLimit = 150.0;
  constexpr double kPerformanceLimit = 175.0;
  bool anyOutOfRange = std::any_of(allAuditionList.begin(), allAuditionList.end(), [&](const Audition& a) {
    return a.budget > kBudgetLimit || a.hypeRating > kHypeLimit || a.performanceRating > kPerformanceLimit;
  });
  if (!anyOutOfRange) return;
  consolePrint("Removal Check");
  for (Audition& audition : allAuditionList) {
    auto mended = [&] {
      consolePrint("Check");
      consolePrint(audition.title + " -- " + doubleDescription(audition.budget) + " -- " +
                   doubleDescription(audition.hypeRating));
    };
    if (audition.budget > kBudgetLimit) {
      audition.budget = 5'000'000'000.0;
      mended();
    }
    if (audition.hypeRating > kHypeLimit) {
      audition.hypeRating = 130.0;
      mended();
    }
    if (audition.performanceRating > kPerformanceLimit) {
      audition.performanceRating = kPerformanceLimit;
      mended();
    }
  }
  save(allAuditionList);
}

// ---- shared ---------------------------------------------------------------------------------

void Game::setAsideUnreadable(const std::string& key, const std::string& reason) {
  std::optional<PlistData> bytes = store.rawBytesForKey(key);
  if (!bytes) return;
  // A value that failed on an earlier launch is already aside; keep one copy of it.
  std::vector<SetAsideValue> aside = store.setAsideValues();
  bool alreadyAside = std::any_of(aside.begin(), aside.end(),
                                  [&](const SetAsideValue& v) { return v.key == key && v.bytes == *bytes; });
  if (!alreadyAside) store.setAside(key, *bytes, reason);
  // Gone from the save once it is aside: the game goes on without it, and says so once.
  store.removeObjectForKey(key);
  consolePrint("Could not read the saved \"" + key + "\" (" + reason +
               "); a copy was kept aside and the game goes on without it.");
}

void Game::setAsideRecord(const char* key, const PlistData& bytes, std::size_t index, std::size_t count,
                          const std::string& reason) {
  const std::string why =
      "record " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " + reason;
  store.setAside(key, bytes, why);
  consolePrint(std::string("Could not read a saved record of \"") + key + "\" (" + why +
               "); a copy was kept aside and the list goes on with the others.");
}

void Game::noteWrite(std::string_view key) {
  if (writeObserver_) writeObserver_(key);
}

}  // namespace lumora
